#pragma once

#include "FileDialog.h"

#include <memory>

// The preconfigured file dialogs for exporting the page and opening and saving projects.
class TOpenSaveDialogHelper
{
public:
    TOpenSaveDialogHelper() = delete;

    // With a non-empty `initialFile` the dialog proposes its name in its folder, otherwise
    // the default name ("formular.html", "formular.kmo").
    static std::unique_ptr<TFileDialog> ExportHTML(QWidget *owner, const QString &initialFile = QString());
    static std::unique_ptr<TFileDialog> OpenDialogKMF(QWidget *owner, const QString &initialFile = QString());
    static std::unique_ptr<TFileDialog> SaveDialogKMF(QWidget *owner, const QString &initialFile = QString());

    // The text after the last "/" of `path`.
    static QString GetFileName(const QString &path);
};
