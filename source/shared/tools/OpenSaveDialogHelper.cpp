/*
 * Builds the preconfigured file dialogs for exporting a page as HTML and for opening and saving
 * project files. The three public functions differ only in dialog kind, extension, filter and
 * default name, and pass these to one shared builder. The caller owns the returned dialog.
 */
#include "OpenSaveDialogHelper.h"

namespace {
// Shared by the open and the save dialog, so both offer the same choices.
const QString kKmoFilter = QStringLiteral("Kalumo Datei (*.kmo)|*.kmo|Alle Dateien (*.*)|*.*");

std::unique_ptr<TFileDialog> make(TFileDialog::Kind kind, QWidget *owner, const QString &ext, const QString &filter,
                                  const QString &defaultName, const QString &initialFile)
{
    auto dialog = std::make_unique<TFileDialog>(kind, owner);
    dialog->DefaultExt = ext;
    dialog->Filter = filter;
    if (!initialFile.isEmpty()) {
        dialog->FileName = TOpenSaveDialogHelper::GetFileName(initialFile);
        // The folder keeps its trailing "/": "/home/a/x.kmo" gives the name "x.kmo" and the folder
        // "/home/a/". A path without "/" gets lastIndexOf -1, so the folder is empty and the whole
        // path becomes the name.
        dialog->InitialDir = initialFile.left(initialFile.lastIndexOf(QLatin1Char('/')) + 1);
    } else {
        dialog->FileName = defaultName;
    }
    return dialog;
}
} // namespace

std::unique_ptr<TFileDialog> TOpenSaveDialogHelper::ExportHTML(QWidget *owner, const QString &initialFile)
{
    return make(TFileDialog::Kind::Save, owner, QStringLiteral("*.html"), QStringLiteral("HTML Datei|*.html"),
                QStringLiteral("formular.html"), initialFile);
}

std::unique_ptr<TFileDialog> TOpenSaveDialogHelper::OpenDialogKMF(QWidget *owner, const QString &initialFile)
{
    return make(TFileDialog::Kind::Open, owner, QStringLiteral("*.kmo"), kKmoFilter, QStringLiteral("formular.kmo"),
                initialFile);
}

std::unique_ptr<TFileDialog> TOpenSaveDialogHelper::SaveDialogKMF(QWidget *owner, const QString &initialFile)
{
    return make(TFileDialog::Kind::Save, owner, QStringLiteral("*.kmo"), kKmoFilter, QStringLiteral("formular.kmo"),
                initialFile);
}

QString TOpenSaveDialogHelper::GetFileName(const QString &path)
{
    // lastIndexOf gives -1 when there is no "/", so mid(0) returns the whole path. A path ending
    // in "/" gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}
