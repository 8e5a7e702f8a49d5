// --help, --version and wrong options of folivo, folcopy, yomano and typomat,
// run as separate processes with their real output and exit codes.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace {

struct Outcome {
    // Stays apart from the codes 0, 1 and 2 that the tests expect, so a crashed program matches
    // none of them.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs one program to its end and collects its exit code and both output channels. With
// withPlatform false, Qt is left without the offscreen platform and has to find a display by
// itself.
Outcome run(const QString &program, const QStringList &arguments, bool withPlatform = true)
{
    QProcess process;
    // Each run gets an empty runtime folder of its own, removed when the function returns, so
    // nothing a program puts there reaches the next run.
    const QTemporaryDir runtimeFolder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    if (withPlatform)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Without a display typomat stops before it types anything.
    environment.remove(QStringLiteral("DISPLAY"));
    // Both display variables go, so a desktop session on the test machine cannot change the
    // results.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The environment applies only to a start that follows, so it has to be complete here.
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns an Outcome.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    Outcome result;
    // After a crash the exit code has no meaning, so -1 takes its place.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // QProcess keeps the two channels apart by default, which lets the tests require that one of
    // them is empty.
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

struct Program {
    const char *path;
    // Also the exact first word of the program's --version output, not just a label for failure
    // messages.
    const char *name;
};

// The order matters: WindowProgramsRefuseArguments picks its two programs by the indexes 1 and 2.
const Program kPrograms[] = {
    {FOLIVO_PROGRAM, "Folivo"},
    {FOLCOPY_PROGRAM, "Folcopy"},
    {YOMANO_PROGRAM, "Yomano"},
    {TYPOMAT_PROGRAM, "Typomat"},
};

TEST(CommandLine, HelpListsTheOptionsAndEndsWithoutAWindow)
{
    for (const Program &p : kPrograms) {
        for (const char *option : {"--help", "-h"}) {
            // Names the program and the spelling in a failure, since the same lines run for eight
            // combinations.
            SCOPED_TRACE(std::string(p.name) + " " + option);
            const Outcome r = run(QString::fromUtf8(p.path), {QString::fromUtf8(option)});
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: "))) << r.out.toStdString();
            EXPECT_TRUE(r.out.contains(QStringLiteral("--help"))) << r.out.toStdString();
            EXPECT_TRUE(r.out.contains(QStringLiteral("--version"))) << r.out.toStdString();
            // Help that was asked for goes to standard output; the usage shown after a wrong
            // option is expected on standard error instead.
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
    }
}

TEST(CommandLine, TypomatHelpExplainsTheKeySyntax)
{
    const Outcome r = run(QStringLiteral(TYPOMAT_PROGRAM), {QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Special characters:"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("{NAME count}"))) << r.out.toStdString();
}

TEST(CommandLine, VersionPrintsNameAndVersion)
{
    for (const Program &p : kPrograms) {
        SCOPED_TRACE(p.name);
        const Outcome r = run(QString::fromUtf8(p.path), {QStringLiteral("--version")});
        EXPECT_EQ(r.exitCode, 0);
        // The compiler joins the adjacent literals, so with a version of "1.2" the whole output
        // has to be "Folivo 1.2" and one line end, with nothing before or after.
        EXPECT_EQ(r.out, QString::fromUtf8(p.name) + QStringLiteral(" " FOLIVO_VERSION "\n"));
    }
}

TEST(CommandLine, UnknownOptionSaysWhichAndShowsTheUsageWithCode2)
{
    for (const Program &p : kPrograms) {
        SCOPED_TRACE(p.name);
        const Outcome r = run(QString::fromUtf8(p.path), {QStringLiteral("--bogus")});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        // The message names the option without its dashes: "--bogus" is reported as 'bogus'.
        EXPECT_TRUE(r.err.contains(QStringLiteral("Unknown option 'bogus'"))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Usage: "))) << r.err.toStdString();
    }
}

TEST(CommandLine, FolivoHelpListsItsOwnOptions)
{
    const Outcome r = run(QStringLiteral(FOLIVO_PROGRAM), {QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0);
    for (const char *text : {"-mul", "-min", "[stack.fvs]"})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(text))) << text << "\n" << r.out.toStdString();
}

// From a terminal without a display: the answer comes before any window.
TEST(CommandLine, AnswersWithoutADisplay)
{
    for (const Program &p : kPrograms) {
        SCOPED_TRACE(p.name);
        // Passing false also removes QT_QPA_PLATFORM. A program that set up its window system
        // before answering would normally be aborted by Qt here, which run reports as -1 instead
        // of 0.
        const Outcome version = run(QString::fromUtf8(p.path), {QStringLiteral("--version")}, false);
        EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
        EXPECT_EQ(version.out, QString::fromUtf8(p.name) + QStringLiteral(" " FOLIVO_VERSION "\n"));
        // The short form of an unknown option has to be refused without a display as well.
        const Outcome bogus = run(QString::fromUtf8(p.path), {QStringLiteral("-x")}, false);
        EXPECT_EQ(bogus.exitCode, 2) << bogus.err.toStdString();
        EXPECT_TRUE(bogus.err.contains(QStringLiteral("Usage: "))) << bogus.err.toStdString();
    }
}

TEST(CommandLine, FolivoTakesOneStackAtMost)
{
    // Neither file is created by the test: the number of arguments alone is enough for the
    // refusal.
    const Outcome r = run(QStringLiteral(FOLIVO_PROGRAM), {QStringLiteral("a.fvs"), QStringLiteral("b.fvs")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Too many arguments"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Usage: "))) << r.err.toStdString();
}

TEST(CommandLine, WindowProgramsRefuseArguments)
{
    // Folcopy and Yomano only: Folivo accepts a stack and Typomat accepts keys, so a plain word is
    // no error for those two.
    for (const Program &p : {kPrograms[1], kPrograms[2]}) {
        SCOPED_TRACE(p.name);
        const Outcome r = run(QString::fromUtf8(p.path), {QStringLiteral("stray")});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Unexpected argument \"stray\""))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Usage: "))) << r.err.toStdString();
    }
}

// A key string may start with "-": after "--", and after the first key
// string, nothing is read as an option. Without a display typomat then ends
// with its display message, which shows it took the keys.
TEST(CommandLine, TypomatTypesDashKeysAfterTheSeparatorOrTheKeys)
{
    // In the first list the separator protects "--bogus", which alone would end with code 2; in
    // the second "abc" comes first, so "--help" counts as keys.
    for (const QStringList &arguments : {QStringList{QStringLiteral("--"), QStringLiteral("--bogus")},
                                         QStringList{QStringLiteral("abc"), QStringLiteral("--help")}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const Outcome r = run(QStringLiteral(TYPOMAT_PROGRAM), arguments);
        // Code 1 tells this end apart from help, which gives 0, and from a wrong option, which
        // gives 2.
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("No X display"))) << r.err.toStdString();
        // Help and option errors both print the usage, so its absence here, with the empty
        // standard output, shows that neither happened.
        EXPECT_FALSE(r.err.contains(QStringLiteral("Usage"))) << r.err.toStdString();
    }
}

} // namespace
