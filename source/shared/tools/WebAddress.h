#pragma once

#include <QString>

// Addresses typed by the user (error pages, the project's address, a form mailer, the online
// help) open in the browser only as http or https addresses, never as local files or anything
// else; a refusal or failure is shown in a message box.
namespace WebAddress {

bool isWebAddress(const QString &address);

// True when the address was handed to the browser.
bool open(const QString &address);

} // namespace WebAddress
