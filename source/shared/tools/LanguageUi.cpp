/*
 * Applies the language file's texts to a window's widgets, by the number each carries in its "tag"
 * property. SetLanguage builds one Translator, which loads the file once for the whole pass, and
 * sets the window title. It then collects the descendants first and translates each one that still
 * exists. translate picks what to set by the object's class and also names the tab of a widget
 * that is a tab page.
 */
#include "LanguageUi.h"

#include "IniFile.h"
#include "LanguageIni.h"
#include "TarvPlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

namespace {

int tagOf(const QObject *o)
{
    // An object without a "tag" property gives 0, which translate skips.
    return o->property("tag").toInt();
}

class Translator
{
public:
    Translator() : m_ini(LanguageIni::load()), m_section(TTarvPlatform::LanguageInEffect()) {}

    QString text(int tag) const { return text(QString::number(tag)); }
    QString text(const QString &key) const
    {
        // OK and Cancel must never be blank, whatever the file holds.
        const QString value = m_ini.value(m_section, key);
        return value.isEmpty() ? LanguageIni::builtInText(key) : value;
    }
    bool has(int tag) const { return m_ini.hasKey(m_section, QString::number(tag)); }

    void translate(QObject *o) const
    {
        const int tag = tagOf(o);
        if (tag == 0)
            return;
        if (auto *action = qobject_cast<QAction *>(o)) {
            // An action whose key is absent from the file shows "Text-Error!" rather than a
            // built-in text; a key that is present but empty still falls back through text().
            action->setText(has(tag) ? text(tag) : QStringLiteral("Text-Error!"));
        } else if (auto *menu = qobject_cast<QMenu *>(o)) {
            menu->setTitle(text(tag));
        } else if (qobject_cast<QRadioButton *>(o)) {
            // Radio buttons keep their design texts.
        } else if (auto *label = qobject_cast<QLabel *>(o)) {
            label->setText(text(tag));
        } else if (auto *button = qobject_cast<QAbstractButton *>(o)) {
            button->setText(text(tag));
        } else if (auto *group = qobject_cast<QGroupBox *>(o)) {
            group->setTitle(text(tag));
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(o)) {
            memo->setPlainText(text(tag));
        } else if (auto *rich = qobject_cast<QTextEdit *>(o)) {
            rich->setPlainText(text(tag));
        } else if (auto *table = qobject_cast<QTableWidget *>(o)) {
            translateHeaders(table);
        } else if (auto *combo = qobject_cast<QComboBox *>(o)) {
            translateCombo(combo, tag);
        }
        // This runs for every tagged widget, including one handled above. A tab page's parent is
        // the tab widget's inner QStackedWidget, so only such a page gets the tab text.
        if (auto *page = qobject_cast<QWidget *>(o)) {
            auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
            auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
            if (tabs && tabs->indexOf(page) >= 0)
                tabs->setTabText(tabs->indexOf(page), text(tag));
        }
    }

private:
    void translateHeaders(QTableWidget *table) const
    {
        // A list of numbers, or in a .ui file a string list or "51,52,251".
        const QVariant property = table->property("columnTags");
        // "51,52,251" splits into three strings, so column 0 shows the text of key "51" and column
        // 2 that of "251"; columns beyond the shorter of the two lists are left alone.
        const QVariantList tags = property.typeId() == QMetaType::QString
                                      ? QVariant(property.toString().split(QLatin1Char(','))).toList()
                                      : property.toList();
        for (int column = 0; column < table->columnCount() && column < tags.size(); ++column) {
            QTableWidgetItem *item = table->horizontalHeaderItem(column);
            if (!item) {
                item = new QTableWidgetItem;
                table->setHorizontalHeaderItem(column, item);
            }
            item->setText(text(tags.at(column).toString().trimmed().toInt()));
        }
    }

    void translateCombo(QComboBox *combo, int tag) const
    {
        QString prefix;
        int count = 0;
        // Only these three tags have item keys. Item i takes the prefix plus i, so tag 267 sets
        // items 0 to 3 from "cboCheckType0" to "cboCheckType3"; other combo boxes keep their
        // items.
        if (tag == 193) {
            prefix = QStringLiteral("cboType");
            count = 2;
        } else if (tag == 267) {
            prefix = QStringLiteral("cboCheckType");
            count = 4;
        } else if (tag == 275) {
            prefix = QStringLiteral("cboTabAusrichtung");
            count = 3;
        } else {
            return;
        }
        const int selected = combo->currentIndex();
        for (int i = 0; i < count && i < combo->count(); ++i)
            combo->setItemText(i, text(prefix + QString::number(i)));
        combo->setCurrentIndex(selected);
    }

    TIniFile m_ini;
    QString m_section;
};

// Guarded: setting a text may replace a component's inner objects.
void collect(QObject *parent, QList<QPointer<QObject>> &out)
{
    for (QObject *child : parent->children()) {
        // Another window owned by this one translates itself.
        if (auto *w = qobject_cast<QWidget *>(child); w && w->isWindow())
            continue;
        out << child;
        collect(child, out);
    }
}

} // namespace

void SetLanguage(QWidget *container)
{
    const Translator translator;
    if (container->isWindow() && tagOf(container) != 0)
        container->setWindowTitle(translator.text(tagOf(container)));
    QList<QPointer<QObject>> components;
    // Everything is collected before any text is set, so objects a translation creates are not
    // visited, and the guarded pointer of a deleted one turns null.
    collect(container, components);
    for (const QPointer<QObject> &o : components)
        if (o)
            translator.translate(o);
}
