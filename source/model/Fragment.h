#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <string_view>
#include <vector>

// A piece of generated page text written as it stands in the page: one raw string literal
// whose line breaks become CR LF and whose slots ⟦name⟧ are filled when it is written out;
// ⟦TAB⟧, unless a slot has that name, is a tab character (a tab in the literal is easy to
// miss). A line break right at the start of the literal is dropped, so a fragment can begin
// on the line after its opening quote. Made once (a function-local static), written many times:
// writing appends straight into the page text without building pieces of it first.
class TFragment
{
public:
    // `slotNames` names the slotNames in the order their values are given to appendTo.
    TFragment(std::u16string_view text, std::initializer_list<std::u16string_view> slotNames)
        : TFragment(text, slotNames.begin(), slotNames.size())
    {}
    TFragment(std::u16string_view text, const std::u16string_view *slotNames, size_t slotCount);

    void appendTo(QString &out, std::initializer_list<QStringView> values) const
    {
        appendTo(out, values.begin(), values.size());
    }
    void appendTo(QString &out, const QStringView *values, size_t count) const;
    QString text(std::initializer_list<QStringView> values) const;

private:
    struct Piece
    {
        QString literal;
        int slot = -1; // the value written after the literal; -1 for none
    };
    std::vector<Piece> m_pieces;
    int m_slotCount = 0;
};

// A whole number as text without a heap allocation, for slotNames filled in long loops.
class TIntText
{
public:
    explicit TIntText(qint64 value);
    QStringView view() const { return QStringView(m_digits + m_start, sizeof(m_digits) / sizeof(char16_t) - m_start); }
    operator QStringView() const { return view(); }

private:
    char16_t m_digits[21];
    int m_start;
};
