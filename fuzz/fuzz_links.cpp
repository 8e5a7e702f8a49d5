// Link texts and path variables: every reader takes any text; a search link
// written from what was read reads the same again, and a path collapsed to its
// variables expands to the same path.
#include "FuzzSupport.h"

#include "links/FilePlaceholders.h"
#include "links/LinkSyntax.h"

#include <QRegularExpression>

using namespace folivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::TextOf(data, size);
    const LinkMarkers markers;
    LinkFolders folders;
    // folders that do not exist, so that the case matching of names finds nothing
    folders.data = QStringLiteral("/nonexistent-folivo/Data/");
    folders.files = QStringLiteral("/nonexistent-folivo/Files/");
    folders.temp = QStringLiteral("/nonexistent-folivo/Temp/");
    folders.program = QStringLiteral("/nonexistent-folivo/");
    folders.driveRoot = QStringLiteral("/nonexistent-usb/");

    ClassifyLink(text, markers);
    WebAddress(text);
    MarkersFromSettings(text, text);
    // a link inside a note never holds a blank: only such text round-trips
    const bool oneWord = !text.contains(QRegularExpression(QStringLiteral("\\s")));
    if (const std::optional<SearchLink> link = ParseSearchLink(text, markers); link && oneWord) {
        FUZZ_CHECK(link->terms.size() <= kMaxLinkTerms);
        const std::optional<SearchLink> again =
            ParseSearchLink(WriteSearchLink(link->stackName, link->terms, markers), markers);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(*again == *link);
    }

    const QString expanded = ExpandLinkPath(text, folders);
    FUZZ_CHECK(!expanded.contains(QLatin1Char('\\')));
    const QString collapsed = CollapseLinkPath(expanded, folders);
    // for one plain path the variables give the same path back; inside other
    // text the two sides tell "where a path begins" differently
    static const QRegularExpression plainPath(QStringLiteral("^/[A-Za-z0-9_./-]*$"));
    if (plainPath.match(expanded).hasMatch())
        FUZZ_CHECK(ExpandLinkPath(collapsed, folders) == expanded);

    const FileLinkTarget target = ReadFileLink(text, folders, markers);
    ProgramLinkArguments(target.parameters);
    ProgramLinkArguments(text);
    FileLinkPath(text, folders, markers);
    for (const QString &link : FileLinksInNote(text))
        FUZZ_CHECK(!link.isEmpty());

    FileFacts file;
    file.path = expanded;
    file.size = qint64(size) * 1000003;
    FilePlaceholderContext context;
    context.folders = folders;
    FillFilePlaceholders(text, file, context);
    InsertedLinkText(text, file, context);
    context.mode = FilePlaceholderMode::ReadFolder;
    context.readFolder = QStringLiteral("/nonexistent-folivo/");
    FileNoteLine(text, file, context);
    return 0;
}
