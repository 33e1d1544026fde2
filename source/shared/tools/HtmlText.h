#pragma once

#include <QString>

// Plain HTML text helpers: removing tags, and the link texts the HTML editor builds.
namespace HtmlText {

// Removes every "<...>" in turn, from the first "<" to the first ">" after it; a "<" without a
// later ">" and everything after it stay.
QString StripHTML(const QString &text);

// The visible part of a link: the text itself, or for an image (`image`) an image element
// whose source is the text.
QString linkPart(bool image, const QString &linkText);

// What the pop-up link dialog holds; the texts are taken as typed.
struct TPopUpLink
{
    QString url;
    QString width;
    QString height;
    bool hotkeys = false;
    bool menubar = false;
    bool locationbar = false;
    bool resizeable = false;
    bool status = false;
    bool setPosition = false;
    QString left;
    QString top;
    bool image = false;
    QString linkText;
};

// An anchor that opens `url` in a window of its own ("POPUP") with the given features.
QString popUpLink(const TPopUpLink &link);

} // namespace HtmlText
