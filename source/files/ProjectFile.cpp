#include "ProjectFile.h"

#include "model/ArtikelField.h"
#include "model/CheckBoxField.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/FileField.h"
#include "model/FormField.h"
#include "model/MehrzField.h"
#include "model/OptionField.h"
#include "model/PassField.h"
#include "model/Project.h"
#include "model/RadioField.h"
#include "model/XmlValues.h"
#include "model/ZwField.h"
#include "shared/tools/LineBreaks.h"
#include "shared/tools/SafeFile.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/TextLimit.h"
#include "shared/tools/UserMessages.h"
#include "shared/tools/XmlElement.h"

#include <QDir>

#include <array>
#include <new>
#include <stdexcept>

namespace ProjectFile {

namespace {

const QString kProg = QStringLiteral("Kalumo");

// How the reader applies one setting element.
enum class Read {
    Text,         // text; missing gives ""
    TextOr,       // text; missing gives the fallback
    Truth,        // truth; missing gives false; malformed refuses the load
    Index,        // whole number or "0"; malformed refuses the load
    IndexOrFirst, // whole number or "0"; malformed selects the first entry
    MailFormat,   // "html" / "plain"; any other text changes nothing
    TruthOrTrue,  // truth; missing or malformed gives true
    TruthOrKeep,  // truth; missing gives false; malformed keeps the current state
    TruthIfValid, // truth; missing or malformed keeps the current state
    FormMailer,   // text; an empty text takes the first address of the list
};

struct Row
{
    const char *element;
    Read read;
    const char *fallback = nullptr;
};

// The setting elements in the order of the file.
constexpr std::array<Row, 80> kRows {{
    {"edtFormTitel", Read::Text},
    {"cboFontHeader", Read::Text},
    {"edtSizeHeader", Read::Text},
    {"cboFontForm", Read::Text},
    {"edtSizeForm", Read::Text},
    {"memoEinleitung", Read::Text},
    {"memoTextEnde", Read::Text},
    {"edtBGPicture", Read::Text},
    {"edtTabWidth", Read::Text},
    {"cboTabAusrichtung", Read::IndexOrFirst},
    {"edtHGColor", Read::Text},
    {"edtHeaderColor", Read::Text},
    {"edtTextColor", Read::Text},
    {"edtTabColor", Read::Text},
    {"edtTabKopfColor", Read::TextOr, "CCCCCC"},
    {"edtErrorColor", Read::TextOr, "FF0000"},
    {"edtAnzahl", Read::TextOr, "Anzahl"},
    {"edtBeschreibung", Read::TextOr, "Beschreibung"},
    {"edtEinzelpreis", Read::TextOr, "Einzelpreis"},
    {"edtGesamtpreis", Read::TextOr, "Gesamtpreis"},
    {"edtMwstLabel", Read::TextOr, "enthaltene MwSt.:"},
    {"edtGesamtLabel", Read::TextOr, "Gesamt:"},
    {"edtEMail", Read::Text},
    {"edtEMail1", Read::Text},
    {"edtEMail2", Read::Text},
    {"cbCryptAddr", Read::Truth},
    {"cboMailFormat", Read::MailFormat},
    {"edtBetreff", Read::Text},
    {"edtTitel", Read::Text},
    {"edtDanke", Read::Text},
    {"chkAbsender", Read::Truth},
    {"edtWaehrung", Read::TextOr, "€"},
    {"checkboxRechnung", Read::Truth},
    {"editMailRechnung", Read::Text},
    {"cboTarget", Read::TextOr, "_self"},
    {"edtFtpServer", Read::Text},
    {"edtPort", Read::Text},
    {"edtUsername", Read::Text},
    {"edtPasswort", Read::Text},
    {"edtFolder", Read::Text},
    {"edtDateiname", Read::Text},
    {"chkPassiv", Read::Truth},
    {"cboUploadFormat", Read::Index},
    {"ip_informationen", Read::Truth},
    {"HTMLExportFileName", Read::Text},
    {"IPErrorPage", Read::Text},
    {"FileErrorPage", Read::Text},
    {"CaptchaErrorPage", Read::Text},
    {"encoding", Read::TextOr, "windows-1252"},
    {"tax", Read::TextOr, "brutto"},
    {"CaptchaErrorMessage", Read::TextOr, "Falsche Eingabe im Spam-Schutz-Feld. Bitte überprüfen Sie Ihre Eingaben."},
    {"cartActive", Read::TruthOrTrue},
    {"ProjectSettings_author", Read::Text},
    {"ProjectSettings_comment", Read::Text},
    {"ProjectSettings_title", Read::Text},
    {"ProjectSettings_company", Read::Text},
    {"ProjectSettings_url", Read::TextOr, "http://"},
    {"chkCaptcha", Read::TruthOrKeep},
    {"edtCaptchaText1", Read::Text},
    {"memoMailtext", Read::Text},
    {"cboFormMailer", Read::FormMailer},
    {"cboStandardButton", Read::TruthIfValid},
    {"edtHintergrundButton", Read::Text},
    {"edtFarbeButton", Read::Text},
    {"cboRahmenButton", Read::Text},
    {"edtStaerkeButton", Read::Text},
    {"cboStaerkeRahmen", Read::Text},
    {"edtSendenButton", Read::Text},
    {"edtCancelButton", Read::Text},
    {"edtPrint", Read::Text},
    {"chkPrintButton", Read::TruthIfValid},
    {"cboStandardFeld", Read::TruthIfValid},
    {"edtHGFormField", Read::Text},
    {"edtColorFormField", Read::Text},
    {"edtRahmenFormField", Read::Text},
    {"edtStaerkeFormField", Read::Text},
    {"cboRahmenFormField", Read::Text},
    {"cboFontFormField", Read::Text},
    {"edtSizeFormField", Read::Text},
    {"cboSchriftFormEinheit", Read::Text},
}};

// The reading order: the error colour before the table-head colour, and the extended
// settings (rows 44 to 57) before the hidden upload group (rows 36 to 43).
std::array<int, 80> readOrder()
{
    std::array<int, 80> order {};
    int n = 0;
    auto add = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            order[size_t(n++)] = i - 1;
    };
    add(1, 14);
    add(16, 16);
    add(15, 15);
    add(17, 35);
    add(44, 57);
    add(36, 43);
    add(58, 80);
    return order;
}

QString elementName(const Row &row)
{
    return QString::fromUtf8(row.element);
}

// The extended settings that have an element of their own (E: TExtSettings, const or not).
template <class E> auto extText(E &e, const QString &name) -> decltype(&e.tax)
{
    if (name == QLatin1String("HTMLExportFileName"))
        return &e.HTMLExportFileName;
    if (name == QLatin1String("IPErrorPage"))
        return &e.ErrorPages.IPErrorPage;
    if (name == QLatin1String("FileErrorPage"))
        return &e.ErrorPages.FileErrorPage;
    if (name == QLatin1String("CaptchaErrorPage"))
        return &e.ErrorPages.CaptchaErrorPage;
    if (name == QLatin1String("encoding"))
        return &e.encoding;
    if (name == QLatin1String("tax"))
        return &e.tax;
    if (name == QLatin1String("CaptchaErrorMessage"))
        return &e.ErrorMessages.CaptchaError;
    if (name == QLatin1String("ProjectSettings_author"))
        return &e.ProjectSettings.author;
    if (name == QLatin1String("ProjectSettings_comment"))
        return &e.ProjectSettings.comment;
    if (name == QLatin1String("ProjectSettings_title"))
        return &e.ProjectSettings.title;
    if (name == QLatin1String("ProjectSettings_company"))
        return &e.ProjectSettings.company;
    if (name == QLatin1String("ProjectSettings_url"))
        return &e.ProjectSettings.url;
    return nullptr;
}

template <class E> auto extFlag(E &e, const QString &name) -> decltype(&e.cartActive)
{
    if (name == QLatin1String("ip_informationen"))
        return &e.ip_informationen;
    if (name == QLatin1String("cartActive"))
        return &e.cartActive;
    return nullptr;
}

// A setting element that is neither a control nor an extended setting is a programming error.
template <class T> T &known(T *value, const QString &name)
{
    if (!value)
        throw std::logic_error("no setting named " + name.toStdString());
    return *value;
}

// Memo lines are held with "\n" between them and written so.
QString lfOnly(const QString &text)
{
    return LineBreaks::replacedText(text, u"\r\n", u"\n");
}

QString writtenValue(const TProject &project, const QString &name)
{
    using Kind = TSettingsValues::Kind;
    const TSettingsValues::Definition *def = TSettingsValues::definition(name);
    if (!def) {
        if (const bool *flag = extFlag(project.ExtSettings, name))
            return XmlValue::boolText(*flag);
        return known(extText(project.ExtSettings, name), name);
    }
    switch (def->kind) {
    case Kind::Check:
        return XmlValue::boolText(project.settings.checked(name));
    case Kind::List:
        if (name == QLatin1String("cboMailFormat"))
            return project.settings.selectedItem(name);
        return QString::number(project.settings.index(name));
    case Kind::Memo:
        return lfOnly(project.settings.text(name));
    default:
        return project.settings.text(name);
    }
}

[[noreturn]] void malformed(const QString &name, const QString &text)
{
    throw XmlValue::badValue(name, text);
}

// A text longer than its edit takes (see TextLimit) refuses the file.
void checkLine(const QString &element, const QString &text)
{
    if (text.size() > TextLimit::kMaxLineLength)
        throw TXmlError(TextLimit::tooLongMessage(element, TextLimit::kMaxLineLength));
}

// The same for a text shown in a memo, counted as the memo counts it.
void checkMemo(const QString &element, const QString &text)
{
    if (TextLimit::memoLength(text) > TextLimit::kMaxMemoLength)
        throw TXmlError(TextLimit::tooLongMessage(element, TextLimit::kMaxMemoLength));
}

// A choice list may be as long as a memo (a drop-down of thousands of entries), counted as its
// single-line edit counts it.
void checkChoices(const QString &element, const QString &text)
{
    if (text.size() > TextLimit::kMaxMemoLength)
        throw TXmlError(TextLimit::tooLongMessage(element, TextLimit::kMaxMemoLength));
}

// The child of a field's or option's element that holds its choice list, if it has one.
QString choiceListElement(const TXmlElement &node)
{
    const QString typ = node.childText(QStringLiteral("typ"), QString());
    if (typ == QLatin1String("TRadioField") || typ == QLatin1String("TDropDownField"))
        return QStringLiteral("felder");
    if (typ == QLatin1String("Select"))
        return QStringLiteral("defaultWert");
    return QString();
}

// Every text of an entry's element, except those of the children named `memo`, which the caller
// counts as their memo does, and choice lists.
void checkTexts(const TXmlElement &node, const QString &memo = QString())
{
    const QString choices = node.childCount() > 0 ? choiceListElement(node) : QString();
    for (int i = 0; i < node.childCount(); ++i) {
        const TXmlElement &child = node.child(i);
        if (!choices.isEmpty() && child.name() == choices)
            checkChoices(child.name(), child.text());
        else if (child.name() != memo)
            checkLine(child.name(), child.text());
        checkTexts(child);
    }
}

void applyText(TProject &project, const QString &name, const QString &value)
{
    if (const TSettingsValues::Definition *def = TSettingsValues::definition(name)) {
        // The file gives CR LF between lines; memos hold "\n".
        const bool memo = def->kind == TSettingsValues::Kind::Memo;
        const QString text = memo ? lfOnly(value) : value;
        if (memo)
            checkMemo(name, text);
        else
            checkLine(name, text);
        project.settings.setText(name, text);
        return;
    }
    // The project's comment is the one extended setting shown in a memo.
    if (name == QLatin1String("ProjectSettings_comment"))
        checkMemo(name, value);
    else
        checkLine(name, value);
    known(extText(project.ExtSettings, name), name) = value;
}

void applyFlag(TProject &project, const QString &name, bool value)
{
    if (TSettingsValues::definition(name))
        project.settings.setChecked(name, value);
    else
        known(extFlag(project.ExtSettings, name), name) = value;
}

// A list position read from its element: -1 (none selected) or an entry of the list.
std::optional<int> listIndex(const QString &name, const QString &text)
{
    const auto value = XmlValue::parseWhole(text);
    const TSettingsValues::Definition *def = TSettingsValues::definition(name);
    if (!value || *value < -1 || *value >= def->items.size())
        return std::nullopt;
    return int(*value);
}

void readSetting(const TXmlElement &content, const Row &row, TProject &project, const QStringList &formMailers)
{
    const QString name = elementName(row);
    switch (row.read) {
    case Read::Text:
        applyText(project, name, GetXML(content, name));
        break;
    case Read::TextOr:
        applyText(project, name, GetXML(content, name, QString::fromUtf8(row.fallback)));
        break;
    case Read::Truth: {
        const QString text = GetXMLBool(content, name);
        const auto value = ToBool(text);
        if (!value)
            malformed(name, text);
        applyFlag(project, name, *value);
        break;
    }
    case Read::Index: {
        const QString text = GetXML(content, name, QStringLiteral("0"));
        const auto index = listIndex(name, text);
        if (!index)
            malformed(name, text);
        project.settings.setIndex(name, *index);
        break;
    }
    case Read::IndexOrFirst:
        project.settings.setIndex(name, listIndex(name, GetXML(content, name, QStringLiteral("0"))).value_or(0));
        break;
    case Read::MailFormat: {
        const QString text = GetXML(content, name);
        if (text == QLatin1String("html"))
            project.settings.setIndex(name, 0);
        else if (text == QLatin1String("plain"))
            project.settings.setIndex(name, 1);
        break;
    }
    case Read::TruthOrTrue:
        applyFlag(project, name, ToBool(GetXML(content, name)).value_or(true));
        break;
    case Read::TruthOrKeep:
        if (const auto value = ToBool(GetXMLBool(content, name)))
            applyFlag(project, name, *value);
        break;
    case Read::TruthIfValid:
        if (const auto value = ToBool(GetXML(content, name)))
            applyFlag(project, name, *value);
        break;
    case Read::FormMailer:
        applyText(project, name, GetXML(content, name));
        if (project.settings.text(name).isEmpty() && !formMailers.isEmpty())
            project.settings.setText(name, formMailers.first());
        break;
    }
}

// The fields and articles of a file being read, each made as soon as its element is complete.
struct TStreamed
{
    std::vector<std::unique_ptr<TFormField>> fields;
    std::vector<std::unique_ptr<TArtikelField>> articles;
};

// Turns every entry of the field and article lists into its object while the file is read, so a
// file is refused at its first bad entry and no list stands in memory twice; a wrong program
// name refuses the file before the rest is read. Looks only where ReadProject looks: the first
// FileInfo, FileContent, ItemList and ArticleList.
XmlDocument::TElementSink streamLists(TStreamed &streamed)
{
    struct Places
    {
        const TXmlElement *items = nullptr;
        const TXmlElement *articles = nullptr;
    };
    return [&streamed, places = Places()](const std::vector<TXmlElement *> &ancestors, TXmlElement &element) mutable {
        const TXmlElement &root = *ancestors.front();
        if (ancestors.size() == 2) {
            if (element.name() == QLatin1String("Prog") && ancestors[1] == root.find(QStringLiteral("FileInfo")) &&
                ancestors[1]->find(QStringLiteral("Prog")) == &element && element.text() != kProg)
                throw TXmlError(notKalumoMessage());
            return false;
        }
        if (ancestors.size() != 3 || ancestors[1] != root.find(QStringLiteral("FileContent")))
            return false;
        if (!places.items)
            places.items = ancestors[1]->find(QStringLiteral("ItemList"));
        if (!places.articles)
            places.articles = ancestors[1]->find(QStringLiteral("ArticleList"));
        if (ancestors[2] == places.items) {
            streamed.fields.push_back(GetXMLNode(element));
            return true;
        }
        if (ancestors[2] == places.articles) {
            streamed.articles.push_back(GetXMLArticle(element));
            return true;
        }
        return false;
    };
}

QString crlf(QString text)
{
    // A LF becomes CR LF only where no CR precedes it, so CR LF does not grow on every load.
    QString out;
    out.reserve(text.size() + text.count(QLatin1Char('\n')));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\n') && (i == 0 || text.at(i - 1) != QLatin1Char('\r')))
            out += QLatin1Char('\r');
        out += ch;
    }
    return out;
}

} // namespace

QString notKalumoMessage()
{
    return QStringLiteral("Die Datei ist keine Kalumo-Datei.");
}

QString notAProjectFileMessage()
{
    return QStringLiteral("Die Datei scheint keine Kalumo-Datei zu sein.");
}

QString refusalMessage(const QString &reason)
{
    return reason.isEmpty() ? notAProjectFileMessage() : notAProjectFileMessage() + QLatin1Char('\n') + reason;
}

QString GetXML(const TXmlElement &node, const QString &name)
{
    const TXmlElement *child = node.find(name);
    return child ? crlf(child->text()) : QString();
}

QString GetXML(const TXmlElement &node, const QString &name, const QString &defaultValue)
{
    const TXmlElement *child = node.find(name);
    return child ? crlf(child->text()) : defaultValue;
}

QString GetXMLBool(const TXmlElement &node, const QString &name)
{
    const TXmlElement *child = node.find(name);
    return child ? child->text() : QStringLiteral("0");
}

std::optional<bool> ToBool(const QString &text)
{
    // The same rule as the fields' and options' own truth values.
    return XmlValue::parseBool(text);
}

// --- writing -------------------------------------------------------------------------------

void SetXMLArticleNode(TXmlElement &node, const TArtikelField &article)
{
    using namespace XmlValue;
    addText(node, QStringLiteral("name"), article.name);
    addText(node, QStringLiteral("artikelNummer"), article.artikelNummer);
    // Other programs that read the file expect every line break of a description as "#br#".
    addText(node, QStringLiteral("beschreibung"), LineBreaks::replaced(article.beschreibung, u"#br#"));
    addNumber(node, QStringLiteral("mwst"), article.mwst);
    addNumber(node, QStringLiteral("preis"), article.preis);
    addInt(node, QStringLiteral("artikelTyp"), article.artikelTyp);
    addText(node, QStringLiteral("link"), article.link);
    addText(node, QStringLiteral("linklabel"), article.linklabel);
    addBool(node, QStringLiteral("optionenNebeneinander"), article.optionenNebeneinander);
    TXmlElement &options = node.addChild(QStringLiteral("Options"));
    for (const auto &option : article.listOptionen)
        option->saveToXMLNode(options.addChild(QStringLiteral("option")));
}

TXmlElement ToXml(const TProject &project)
{
    TXmlElement root(QStringLiteral("xml"));
    TXmlElement &info = root.addChild(QStringLiteral("FileInfo"));
    info.addChild(QStringLiteral("Prog"), kProg);
    info.addChild(QStringLiteral("Version"), QStringLiteral("1"));

    TXmlElement &content = root.addChild(QStringLiteral("FileContent"));
    for (const Row &row : kRows) {
        const QString name = elementName(row);
        content.addChild(name, writtenValue(project, name));
    }
    TXmlElement &items = content.addChild(QStringLiteral("ItemList"));
    for (const auto &field : project.ListField) {
        field->SetXMLNode(items.addChild(QStringLiteral("forms")));
    }
    TXmlElement &articles = content.addChild(QStringLiteral("ArticleList"));
    for (const auto &article : project.ListArtikel)
        SetXMLArticleNode(articles.addChild(QStringLiteral("article")), *article);
    return root;
}

QString SaveFile(const TProject &project, const QString &fileName)
{
    try {
        return XmlDocument::writeFile(fileName, ToXml(project), SafeFile::maxSize(SafeFile::TCapped::Project));
    } catch (const std::exception &e) {
        // Nothing was written: the previous file stays as it was.
        return QString::fromLocal8Bit(e.what());
    }
}

// --- reading -------------------------------------------------------------------------------

std::unique_ptr<TArtikelField> GetXMLArticle(const TXmlElement &node)
{
    using namespace XmlValue;
    const QString description = QStringLiteral("beschreibung");
    checkTexts(node, description);
    auto article = std::make_unique<TArtikelField>();
    article->name = readText(node, QStringLiteral("name"));
    article->artikelNummer = readText(node, QStringLiteral("artikelNummer"));
    // Files written under another locale use the other separator; we never write grouping.
    article->preis = readNumber(node, QStringLiteral("preis"));
    // A negative rate, which earlier releases saved, is kept: the project opens, and no page is
    // made until the user mends it (TArtikelField::hasValidTaxRate).
    article->mwst = readNumber(node, QStringLiteral("mwst"));
    article->beschreibung = LineBreaks::replacedText(readText(node, description), u"#br#", u"\r\n");
    checkMemo(description, article->beschreibung);

    // Older files mark a fixed charge with `festpreis`; `artikelTyp`, when it holds a number, wins.
    article->artikelTyp = readBool(node, QStringLiteral("festpreis"), false) ? 1 : 0;
    article->artikelTyp = readInt(node, QStringLiteral("artikelTyp"), article->artikelTyp);

    if (const TXmlElement *linklabel = node.find(QStringLiteral("linklabel"))) {
        article->linklabel = linklabel->text();
        if (const TXmlElement *link = node.find(QStringLiteral("link")))
            article->link = link->text();
    }

    article->optionenNebeneinander = readBool(node, QStringLiteral("optionenNebeneinander"), false);

    // A broken option ends the options: those read before it stay, the article still loads.
    try {
        const TXmlElement *options = node.find(QStringLiteral("Options"));
        for (int i = 0; options && i < options->childCount(); ++i) {
            const TXmlElement &element = options->child(i);
            auto option = TOptionField::createFromTyp(element.childText(QStringLiteral("typ")));
            if (!option)
                break;
            option->loadFromXMLNode(element);
            article->listOptionen.push_back(std::move(option));
        }
    } catch (const std::exception &) {
    }
    return article;
}

std::unique_ptr<TFormField> GetXMLNode(const TXmlElement &node)
{
    const QString typ = node.childText(QStringLiteral("typ"));
    std::unique_ptr<TFormField> field;
    // Calendar fields and check-box groups are not made from a project file.
    if (typ == QLatin1String("TEinzField"))
        field = std::make_unique<TEinzField>();
    else if (typ == QLatin1String("TPassField"))
        field = std::make_unique<TPassField>();
    else if (typ == QLatin1String("TMehrzField"))
        field = std::make_unique<TMehrzField>();
    else if (typ == QLatin1String("TZwField"))
        field = std::make_unique<TZwField>();
    else if (typ == QLatin1String("TCheckBoxField"))
        field = std::make_unique<TCheckBoxField>();
    else if (typ == QLatin1String("TDropDownField"))
        field = std::make_unique<TDropDownField>();
    else if (typ == QLatin1String("TRadioField"))
        field = std::make_unique<TRadioField>();
    else if (typ == QLatin1String("TFileField"))
        field = std::make_unique<TFileField>();
    else
        throw TXmlError(QStringLiteral("Unbekannte Feldart \"%1\".").arg(XmlValue::shownStart(typ)));
    if (typ == QLatin1String("TZwField")) {
        // A heading's text is shown in a memo.
        const QString heading = QStringLiteral("beschriftung");
        checkTexts(node, heading);
        checkMemo(heading, node.childText(heading, QString()));
    } else {
        checkTexts(node);
    }
    field->GetXMLNode(node);
    return field;
}

namespace {

TProject readProject(const TXmlElement &root, const TProject &current, const QStringList &formMailers,
                     TStreamed streamed)
{
    const TXmlElement *info = root.find(QStringLiteral("FileInfo"));
    const TXmlElement *content = root.find(QStringLiteral("FileContent"));
    if (!info)
        throw TXmlMissing(QStringLiteral("FileInfo"));
    if (!content)
        throw TXmlMissing(QStringLiteral("FileContent"));
    if (info->childText(QStringLiteral("Prog")) != kProg)
        throw TXmlError(notKalumoMessage());

    TProject project = current.copySettings();
    for (int i : readOrder())
        readSetting(*content, kRows[size_t(i)], project, formMailers);

    const TXmlElement *items = content->find(QStringLiteral("ItemList"));
    if (!items)
        throw TXmlMissing(QStringLiteral("ItemList"));
    // Entries read while the file was parsed come first; a tree built without that has them all.
    project.ListField = std::move(streamed.fields);
    project.ListField.reserve(project.ListField.size() + size_t(items->childCount()));
    for (int i = 0; i < items->childCount(); ++i)
        project.ListField.push_back(GetXMLNode(items->child(i)));

    const TXmlElement *articles = content->find(QStringLiteral("ArticleList"));
    if (!articles)
        throw TXmlMissing(QStringLiteral("ArticleList"));
    project.ListArtikel = std::move(streamed.articles);
    project.ListArtikel.reserve(project.ListArtikel.size() + size_t(articles->childCount()));
    for (int i = 0; i < articles->childCount(); ++i)
        project.ListArtikel.push_back(GetXMLArticle(articles->child(i)));
    return project;
}

QString inFile(const QString &fileName, const QString &reason)
{
    return QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(fileName), reason);
}

} // namespace

TProject ReadProject(const TXmlElement &root, const TProject &current, const QStringList &formMailers)
{
    return readProject(root, current, formMailers, TStreamed());
}

std::optional<TProject> ReadProjectBytes(const QByteArray &bytes, const TProject &current,
                                         const QStringList &formMailers)
{
    try {
        TStreamed streamed;
        const TXmlElement root = XmlDocument::fromBytes(bytes, streamLists(streamed));
        return readProject(root, current, formMailers, std::move(streamed));
    } catch (...) {
        return std::nullopt;
    }
}

bool LoadXML(const QString &fileName, TProject &project, const QStringList &formMailers)
{
    std::optional<TProject> loaded;
    QString reason;
    try {
        TStreamed streamed;
        const TXmlElement root =
            XmlDocument::readFile(fileName, SafeFile::maxSize(SafeFile::TCapped::Project), streamLists(streamed));
        loaded = readProject(root, project, formMailers, std::move(streamed));
    } catch (const TXmlError &e) {
        // Whatever went wrong, the current project stays as it was. The reason says what, the
        // path which file: several may be opened in one go.
        loaded.reset();
        reason = inFile(fileName, e.message());
    } catch (const TFileError &e) {
        // Not read at all: a folder, a FIFO, a device, too large, missing. Names the file.
        loaded.reset();
        reason = e.message();
    } catch (const std::bad_alloc &) {
        loaded.reset();
        reason = inFile(fileName, QStringLiteral("Für diese Datei reicht der Arbeitsspeicher nicht."));
    } catch (...) {
        loaded.reset();
    }
    if (!loaded) {
        UserMessages::showMessage(refusalMessage(reason));
        return false;
    }
    project = std::move(*loaded);
    return true;
}

} // namespace ProjectFile
