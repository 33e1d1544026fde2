#pragma once

// Every text of a project as long as a project may hold it: every single-line setting and memo,
// the project's title, comment and error page, every field's label, every article's name and
// description, every option's label, and every choice list (as long as a memo). Shared by the
// tests and the benchmark.

#include "model/ArtikelField.h"
#include "model/DropDownField.h"
#include "model/FormField.h"
#include "model/OptionField.h"
#include "model/Project.h"
#include "model/RadioField.h"
#include "shared/tools/TextLimit.h"

inline void fillEveryTextToTheLimit(TProject &p)
{
    // 20 characters a piece in a single-line text; memos get lines of 1,000 characters, a line
    // break counted as one.
    const QString line = QStringLiteral("Ein langer Text mit ").repeated(int(TextLimit::kMaxLineLength / 20));
    const QString memoLine =
        QStringLiteral("Zeile mit mehr Text ").repeated(49) + QStringLiteral("und das Zeilenende.");
    const int memoLines = int(TextLimit::kMaxMemoLength / 1000);
    const QString lines = (memoLine + QLatin1Char('\n')).repeated(memoLines).chopped(1) + QLatin1Char('x');
    const QString crlfLines = (memoLine + QStringLiteral("\r\n")).repeated(memoLines).chopped(2) + QLatin1Char('x');
    for (const TSettingsValues::Definition &def : TSettingsValues::definitions())
        if (def.kind == TSettingsValues::Kind::Edit)
            p.settings.setText(def.name, line);
        else if (def.kind == TSettingsValues::Kind::Memo)
            p.settings.setText(def.name, lines);
    p.ExtSettings.ErrorPages.IPErrorPage = line;
    p.ExtSettings.ProjectSettings.title = line;
    p.ExtSettings.ProjectSettings.comment = crlfLines;
    // Entries of 20 characters.
    const QString choices = QStringLiteral("Auswahl mit Text Nr#").repeated(int(TextLimit::kMaxMemoLength / 20));
    for (const auto &field : p.ListField) {
        field->Beschriftung = field->typName() == QLatin1String("TZwField") ? crlfLines : line;
        if (auto *radio = dynamic_cast<TRadioField *>(field.get()))
            radio->Felder = choices;
        else if (auto *dropDown = dynamic_cast<TDropDownField *>(field.get()))
            dropDown->Felder = choices;
    }
    for (const auto &article : p.ListArtikel) {
        article->name = line;
        article->beschreibung = crlfLines;
        for (const auto &option : article->listOptionen) {
            option->beschriftung = line;
            if (option->typ() == QLatin1String("Select"))
                option->defaultWert = choices;
        }
    }
}
