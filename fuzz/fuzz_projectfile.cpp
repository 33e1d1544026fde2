// Feeds arbitrary bytes to the project-file reader. Besides crashes and sanitizer reports it
// checks that whatever the reader accepts saves to a file that reads back to the same bytes.
#include "files/ProjectFile.h"
#include "model/Project.h"
#include "shared/tools/XmlElement.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const TProject current;
    static const QStringList formMailers{QStringLiteral("https://example.com/formmailer.php")};

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto project = ProjectFile::ReadProjectBytes(bytes, current, formMailers);
    if (!project)
        return 0;
    const QByteArray saved = XmlDocument::toBytes(ProjectFile::ToXml(*project));
    const auto again = ProjectFile::ReadProjectBytes(saved, current, formMailers);
    if (!again)
        std::abort(); // a file we wrote must always open
    if (XmlDocument::toBytes(ProjectFile::ToXml(*again)) != saved)
        std::abort(); // and give the same file again
    return 0;
}
