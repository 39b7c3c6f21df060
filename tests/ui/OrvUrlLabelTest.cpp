/*
 * Tests TOrvURLLabel, a label that opens its address with a prefix chosen by its URL type when it
 * is clicked, and shows a highlight font while the pointer is over it. The fixture replaces the
 * shared UrlOpener with a function that records each address, so opening is observed without
 * anything being launched, and TearDown puts the saved opener back for the tests that follow.
 */
#include "ui/controls/OrvURLLabel.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class OrvUrlLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // UrlOpener returns a reference shared by every label, so it is saved here and restored in
        // TearDown.
        Saved = TOrvURLLabel::UrlOpener();
        TOrvURLLabel::UrlOpener() = [this](const QString& Address) { Opened << Address; };
    }
    void TearDown() override { TOrvURLLabel::UrlOpener() = Saved; }
    TOrvURLLabel::TUrlOpener Saved;
    QStringList Opened;
};

} // namespace

TEST_F(OrvUrlLabelTest, ClickOpensThePrefixedAddressOfItsType) {
    const struct {
        TURLType Type;
        const char* Prefix;
    } Cases[] = {{utHTTP, "http://"},
                 {utFTP, "ftp://"},
                 {utFILE, "file:///"},
                 {utUNC, "\\\\"},
                 {utNONE, ""}};
    for (const auto& C : Cases) {
        TOrvURLLabel Label;
        EXPECT_EQ(Label.URL(), "www.tarvix.org");
        EXPECT_EQ(Label.text(), "www.tarvix.org");
        Label.SetURLType(C.Type);
        EXPECT_EQ(Label.URLPrefix(), C.Prefix);
        Label.SetURL("host/path");
        Opened.clear();
        QTest::mouseClick(&Label, Qt::LeftButton);
        // A utNONE label opens nothing on a click, although its prefix reads as empty.
        const QStringList Expected =
            C.Type == utNONE ? QStringList() : QStringList{QString(C.Prefix) + "host/path"};
        EXPECT_EQ(Opened, Expected);
    }
}

TEST_F(OrvUrlLabelTest, OpenUrlUsesTheGivenTypeAndAddressOnly) {
    TOrvURLLabel Label;
    Label.SetURLType(utNONE);
    // OpenURL uses the type and address it is given, not the label's own utNONE type.
    Label.OpenURL(utHTTP, "www.example.org/news");
    Label.OpenURL(utFTP, "files.example.org");
    EXPECT_EQ(Opened, QStringList({"http://www.example.org/news", "ftp://files.example.org"}));
    // Other buttons and a release away from the label open nothing.
    Opened.clear();
    Label.SetURLType(utHTTP);
    QTest::mouseClick(&Label, Qt::RightButton);
    QTest::mousePress(&Label, Qt::LeftButton);
    // A left press released at (-5, -5), outside the label, opens nothing, and neither does a
    // right click.
    QTest::mouseRelease(&Label, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(OrvUrlLabelTest, HoverShowsTheHighlightFontAndLeavingRestoresTheOwnFont) {
    TOrvURLLabel Label;
    QFont Own = Label.font();
    Own.setBold(true);
    Label.setFont(Own);
    QPalette P = Label.palette();
    P.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    Label.setPalette(P);
    EXPECT_TRUE(Label.HighlightFont.underline());

    QEnterEvent Enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&Label, &Enter);
    EXPECT_TRUE(Label.IsHighlighted());
    EXPECT_TRUE(Label.font().underline());
    // While the pointer is over the label, the text is underlined and drawn in blue.
    EXPECT_EQ(Label.palette().color(QPalette::WindowText), QColor(Qt::blue));

    QEvent Leave(QEvent::Leave);
    QCoreApplication::sendEvent(&Label, &Leave);
    EXPECT_FALSE(Label.IsHighlighted());
    // Leaving the label brings back the bold font and the grey colour that were set before the
    // pointer entered.
    EXPECT_EQ(Label.font(), Own);
    EXPECT_EQ(Label.palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));
}
