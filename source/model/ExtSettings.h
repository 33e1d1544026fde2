#pragma once

#include <QString>

// The project's extended settings: those without a control on the main window's tabs.
// A plain value; every text is empty, every flag false and the date format 0 when made.
struct TProjectSettings
{
    QString author;
    QString comment;
    QString title;
    QString company;
    QString url;

    bool operator==(const TProjectSettings &) const = default;
};

struct TErrorPages
{
    QString IPErrorPage;
    QString FileErrorPage;
    QString CaptchaErrorPage;

    bool operator==(const TErrorPages &) const = default;
};

struct TErrorMessages
{
    QString CaptchaError;

    bool operator==(const TErrorMessages &) const = default;
};

// Design of the pop-up calendar of date fields; named after the calendar dialog's controls.
struct TCalendarDesign
{
    QString cboFont;
    QString edtFontSize;
    QString edtTextColor;
    QString edtBGColorDay;
    QString edtBGColorHeader;
    QString edtTextColorHeader;
    QString edtBGColorCal;
    QString edtBorderSize;
    QString edtBorderType;
    QString edtBorderColor;
    int cboDateFormat = 0;

    bool operator==(const TCalendarDesign &) const = default;
};

struct TExtSettings
{
    bool kopie_absender = false;
    bool ip_informationen = false;
    QString HTMLExportFileName;
    bool hide_empty_fields = false;
    bool cartActive = false;
    QString tax;      // "brutto" or "netto"
    QString encoding; // "windows-1252" or "utf-8"
    TProjectSettings ProjectSettings;
    TErrorPages ErrorPages;
    TErrorMessages ErrorMessages;
    TCalendarDesign CalendarDesign;

    bool operator==(const TExtSettings &) const = default;
};
