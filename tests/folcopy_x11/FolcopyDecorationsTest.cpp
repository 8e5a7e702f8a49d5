// Folcopy's window on a real X server: the hints the window manager reads name
// a border and a title and no box (no minimise, maximise or close).
#include "folcopy/ui/TForm1.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace folivo;
using namespace folivo::test;

namespace {

// Returns the property as raw 32-bit values. The result is empty without an X11 connection,
// without an atom reply or without a property reply.
std::vector<uint32_t> motifHints(QWidget &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    xcb_connection_t *c = x11->connection();
    static const char name[] = "_MOTIF_WM_HINTS";
    // The 1 asks for an existing atom only, so the test does not create the name itself. The
    // length leaves out the closing zero.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof(name) - 1, name), nullptr);
    if (!atom)
        return {};
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window.winId()), atom->atom, XCB_ATOM_ANY, 0, 5), nullptr);
    // Replies from xcb belong to the caller and are released with free().
    std::free(atom);
    std::vector<uint32_t> values;
    if (reply) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The length is in bytes: 20 bytes give 5 values.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        std::free(reply);
    }
    return values;
}

} // namespace

TEST(FolcopyDecorationsTest, titleAndBorderOnly_noBoxes)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ScriptedDialogs dialogs;
    TempFolder folder;
    folcopy::TForm1 window(folder.path());
    window.show();
    // Lets the show events run before the property is read.
    QApplication::processEvents();
    const std::vector<uint32_t> hints = motifHints(window);
    ASSERT_GE(hints.size(), 3u);
    // Flags bit 1 marks the functions as valid and bit 2 the decorations; without them the other
    // two values mean nothing.
    const uint32_t flags = hints[0], functions = hints[1], decorations = hints[2];
    EXPECT_TRUE(flags & 2u) << "the decorations are named";
    EXPECT_TRUE(decorations & 8u) << "a title";
    EXPECT_FALSE(decorations & (16u | 32u | 64u)) << "no menu, minimise or maximise box";
    EXPECT_TRUE(flags & 1u);
    // Bit 1 stands for "all functions" and would turn the other bits into exclusions, so it must
    // be clear as well.
    EXPECT_FALSE(functions & (1u | 8u | 16u | 32u)) << "neither minimised, maximised nor closed by the frame";
}
