/*
 * Finds the manual on disk and builds its address with the anchor of a help topic. The table of
 * anchors answers both HelpAnchor and HelpTopics, so a topic added there reaches both. Nothing
 * here opens the manual.
 */
#include "workbench/HelpManual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

struct TopicAnchor {
    int topic;
    const char16_t *anchor;
};

// The help topics the windows ask for, each with its part of the manual.
constexpr TopicAnchor kAnchors[] = {
    {0, u"start"},        {4, u"settings"},     {6, u"stacks-list"}, {7, u"search"},  {8, u"notes-list"},
    {9, u"tools"},        {12, u"list-editor"}, {24, u"viewers"},    {25, u"editor"},
};

} // namespace

QString InstalledHelpFolder()
{
    // cleanPath resolves the ".." and drops a trailing slash, so one is added: /usr/bin gives
    // /usr/share/folivo/help/.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/folivo/help"_s) + u'/';
}

QString FindHelpFile(const QString &programFolder, const QString &installedFolder, bool german)
{
    const QString name = german ? u"Folivo.html"_s : u"Folivo-en.html"_s;
    for (const QString &folder : {programFolder, installedFolder}) {
        // Folder and name are joined as they stand, so both folders must end in a slash.
        if (!folder.isEmpty() && QFileInfo(folder + name).isFile())
            return folder + name;
    }
    return QString();
}

QString HelpAnchor(int topic)
{
    for (const TopicAnchor &a : kAnchors) {
        if (a.topic == topic)
            return QString::fromUtf16(a.anchor);
    }
    return QString();
}

QList<int> HelpTopics()
{
    QList<int> topics;
    for (const TopicAnchor &a : kAnchors)
        topics.append(a.topic);
    return topics;
}

QString HelpAddress(const QString &file, int topic)
{
    QUrl url = QUrl::fromLocalFile(file);
    const QString anchor = HelpAnchor(topic);
    // Topic 8 ends the address in #notes-list; an unknown topic leaves it without a fragment.
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace folivo
