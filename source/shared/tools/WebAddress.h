#pragma once

#include <QString>

// Addresses typed by the user (error pages, the project's address, a form mailer, the online
// help) open in the browser only as http or https addresses, never as local files or anything
// else; a refusal or failure is shown in a message box.
namespace WebAddress {

bool isWebAddress(const QString &address);

// True when the address was handed to the browser.
bool open(const QString &address);

// The address as a URI of ASCII characters only, for a form mailer that redirects to it: a
// host with letters beyond A-Z in its ASCII form ("xn--..."), every other non-ASCII character
// percent-encoded as UTF-8. Whatever is ASCII already is kept character for character.
QString asciiUri(const QString &address);

} // namespace WebAddress
