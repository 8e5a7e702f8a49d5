// The path notation of the settings: "../" or "..\" for the program folder,
// "%usb%" for the root of its file system.
#include "app/ProgramPaths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace folivo;

// Checks the translation between stored and full paths in both directions on literal paths, then
// ProgramDriveRoot against a real temporary folder.
TEST(SettingsPathsTest, expand)
{
    const QString program = QStringLiteral("/media/stick/Folivo/");
    const QString root = QStringLiteral("/media/stick/");
    // Expanded paths come out with forward slashes only. A slash right after the marker is not
    // doubled, so "%USB%/Notes/" gives "/media/stick/Notes/", and "../" in the middle of a path is
    // left as it stands.
    struct Case {
        const char *text;
        const char *expanded;
    } cases[] = {
        {"..\\Data\\", "/media/stick/Folivo/Data/"},
        {"../Data/", "/media/stick/Folivo/Data/"},
        {"%usb%Notes\\", "/media/stick/Notes/"},
        {"%USB%/Notes/", "/media/stick/Notes/"},
        {"/home/u/x/../y/", "/home/u/x/../y/"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExpandProgramPath(QString::fromLatin1(c.text), program, root), QString::fromLatin1(c.expanded)) << c.text;
}

TEST(SettingsPathsTest, collapse)
{
    const QString program = QStringLiteral("/media/stick/Folivo/");
    const QString root = QStringLiteral("/media/stick/");
    // The program folder lies below the root, so both prefixes match here. The program folder has
    // to win, or the result would be "%usb%Folivo/Data/".
    EXPECT_EQ(CollapseProgramPath(QStringLiteral("/media/stick/Folivo/Data/"), program, root), QStringLiteral("../Data/"));
    EXPECT_EQ(CollapseProgramPath(QStringLiteral("/media/stick/Notes/"), program, root), QStringLiteral("%usb%Notes/"));
    EXPECT_EQ(CollapseProgramPath(QStringLiteral("/home/u/"), program, root), QStringLiteral("/home/u/"));
    // on the system root the notation says nothing
    EXPECT_EQ(CollapseProgramPath(QStringLiteral("/srv/notes/"), QStringLiteral("/home/u/.local/share/Folivo/"),
                                  QStringLiteral("/")),
              QStringLiteral("/srv/notes/"));
    EXPECT_TRUE(SamePathSetting(QStringLiteral("..\\Data\\"), QStringLiteral("../Data/")));
}

TEST(SettingsPathsTest, driveRootOfMissingFolderComesFromItsParent)
{
    folivo::test::TempFolder dir;
    // "not/yet/" is never created, so the root has to be found from a folder above it and still be
    // a prefix of the real one.
    const QString root = ProgramDriveRoot(dir.path() + QStringLiteral("not/yet/"));
    EXPECT_TRUE(root.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(dir.path().startsWith(root));
}
