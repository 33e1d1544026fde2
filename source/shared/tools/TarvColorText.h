#pragma once

#include <QWidget>

class QLineEdit;
class TColorButton;

// A colour entry: a hex edit (`ColorText`) beside a colour button (`ComboBox`), kept in step.
// A typed colour is taken when editing finishes; the edit then holds the canonical six
// upper-case hex digits ("#12ab34" gives "12AB34"), and anything that is not a colour becomes
// "000000".
class TTarvColorText : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText WRITE SetText NOTIFY colorChanged)
public:
    explicit TTarvColorText(QWidget *parent = nullptr);
    ~TTarvColorText() override;

    QString GetText() const;
    void SetText(const QString &text);
    // Takes a typed colour now, as when editing finishes: a command started by a shortcut or
    // a toolbar button leaves the focus in the edit.
    void commitTyped() { ColorTextChange(); }

    QLineEdit *ColorText() const { return m_edit; }
    TColorButton *ComboBox() const { return m_box; }

Q_SIGNALS:
    // The committed colour text changed.
    void colorChanged(const QString &text);

private:
    void ColorTextChange();
    void ComboBoxChange();

    QLineEdit *m_edit;
    TColorButton *m_box;
    QString m_committed;
};
