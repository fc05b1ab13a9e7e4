/*
 * Checks how an attachment's path is built from the instrument root, the event code, the
 * attachment kind, its name and the spectrum it belongs to. It also checks that the demo
 * instrument's attachments exist at the paths computed for them.
 */
#include "history/attachmentpath.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace kr3950;

TEST(AttachmentPath, FolderAndExtensionFollowTheEventAndTheKind) {
    struct Case {
        char code;
        AttachmentKind kind;
        const char *name;
        const char *spectrum;
        const char *expected;
    };
    // Events other than U put every kind under HISTORY/EVENTS. For U the spectrum goes in
    // SPECTRUM, and its sound and image go in a folder named after the spectrum. Spectrum, sound
    // and image take xml, wav and bmp, and an empty name gives an empty path.
    const Case cases[] = {
        {'A', AttachmentKind::Spectrum, "SP091230_01", "", "/i/HISTORY/EVENTS/SP091230_01.xml"},
        {'A', AttachmentKind::Sound, "SN091230_01", "SP091230_01", "/i/HISTORY/EVENTS/SN091230_01.wav"},
        {'N', AttachmentKind::Image, "IM1", "", "/i/HISTORY/EVENTS/IM1.bmp"},
        {'U', AttachmentKind::Spectrum, "SP091230_02", "SP091230_02", "/i/SPECTRUM/SP091230_02.xml"},
        {'U', AttachmentKind::Sound, "SN091230_02", "SP091230_02", "/i/SPECTRUM/SP091230_02/SN091230_02.wav"},
        {'U', AttachmentKind::Image, "IM091230_02", "SP091230_02", "/i/SPECTRUM/SP091230_02/IM091230_02.bmp"},
        {'U', AttachmentKind::Image, "", "SP091230_02", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AttachmentPath("/i/", QLatin1Char(c.code), c.kind, c.name, c.spectrum), c.expected)
            << c.code << " " << c.name;
    }
}

TEST(AttachmentPath, DemoInstrumentAttachmentsResolve) {
    const QString root = QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/");
    EXPECT_TRUE(QFile::exists(AttachmentPath(root, 'U', AttachmentKind::Spectrum, "SP091230_02")));
    EXPECT_TRUE(QFile::exists(AttachmentPath(
        root, 'U', AttachmentKind::Sound,
        QDir(root + "SPECTRUM/SP091230_02").entryList({"*.wav"}).value(0).chopped(4), "SP091230_02")));
}
