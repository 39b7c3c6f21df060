// Every text readable (contrast of at least 4.5:1 between text and its
// background, computed from the colours the windows use) and never cut; the
// state of buttons and check boxes visible at a glance.
#include "ProgramFixture.h"
#include "hadith/HadithHelper.h"
#include "ui/app/PrefsWindow.h"
#include "ui/bookmarks/BookmarksWindow.h"
#include "ui/controls/OrvMainMenuStyle.h"
#include "ui/controls/WidgetHelpers.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/online/RemoteAudioWindow.h"
#include "ui/search/SearchWindow.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QListWidget>
#include <QMenuBar>

namespace {

constexpr double Readable = 4.5;

class ReadabilityTest : public ProgramFixture {};

TEST(ContrastRatioTest, MatchesTheKnownValues) {
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x80, 0x80, 0x80), Qt::white), 3.95, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x40, 0x40, 0x40), QColor(0x40, 0x40, 0x40)), 1.0, 0.001);
}

TEST_F(ReadabilityTest, MenuItemsReadWellInEveryState) {
    TfrmMain& W = Start();
    auto* Style = W.findChild<TOrvMainMenuStyle*>();
    ASSERT_NE(Style, nullptr);
    EXPECT_GE(ContrastRatio(Style->FontColor, Style->BackColor), Readable);
    EXPECT_GE(ContrastRatio(Style->BarFontColor, Style->BarColor), Readable); // highlighted
    EXPECT_GE(ContrastRatio(Style->DisabledFontColor, Style->BackColor), Readable);
}

TEST_F(ReadabilityTest, CheckBoxesShowCaptionAndTickOnTheirOwnColours) {
    TfrmMain& W = Start();
    std::vector<QWidget*> Windows = {&W, Program->Search.get(), Program->RemoteAudioDlg.get(),
                                     Program->Gloss.get()};
    int Seen = 0;
    for (QWidget* Window : Windows)
        for (QCheckBox* Box : Window->findChildren<QCheckBox*>()) {
            SCOPED_TRACE(Box->objectName().toStdString());
            ++Seen;
            const QPalette& P = Box->palette();
            // No fill of its own: the caption lies on the window's black.
            EXPECT_FALSE(Box->autoFillBackground());
            EXPECT_GE(ContrastRatio(P.color(QPalette::WindowText), Qt::black), Readable);
            // The tick must stand out from the box, or a ticked box looks off.
            EXPECT_GE(ContrastRatio(P.color(QPalette::Text), P.color(QPalette::Base)), Readable);
            // A disabled box looks it, and its caption still reads.
            const QColor Off = P.color(QPalette::Disabled, QPalette::WindowText);
            EXPECT_NE(Off, P.color(QPalette::Active, QPalette::WindowText));
            EXPECT_GE(ContrastRatio(Off, Qt::black), Readable);
        }
    EXPECT_GE(Seen, 6);
}

TEST_F(ReadabilityTest, SelectedEntriesOfListsAndTreesRead) {
    TfrmMain& W = Start();
    for (QWidget* Part :
         {static_cast<QWidget*>(W.cbxHColls), static_cast<QWidget*>(W.cbxHColls->view()),
          static_cast<QWidget*>(W.trvHadithCat), static_cast<QWidget*>(W.trvColls),
          static_cast<QWidget*>(Program->Bookmarks->lsvBookmarks)}) {
        SCOPED_TRACE(Part->objectName().toStdString());
        Part->ensurePolished();
        const QPalette& P = Part->palette();
        EXPECT_GE(ContrastRatio(P.color(QPalette::HighlightedText), P.color(QPalette::Highlight)),
                  Readable);
        EXPECT_GE(ContrastRatio(P.color(QPalette::Text), P.color(QPalette::Base)), Readable);
    }
}

TEST_F(ReadabilityTest, DisabledButtonsLookDifferentFromEnabledOnes) {
    TOrvButton Enabled("Delete");
    TOrvButton Disabled("Delete");
    Disabled.setEnabled(false);
    for (TOrvButton* B : {&Enabled, &Disabled})
        B->resize(80, 24);
    const QImage On = Enabled.grab().toImage();
    const QImage Off = Disabled.grab().toImage();
    // The outline: whole in an enabled button, broken in a disabled one.
    auto BlackOnTopEdge = [](const QImage& Image) {
        int Black = 0;
        for (int X = 0; X < Image.width(); ++X)
            Black += QColor(Image.pixel(X, 0)) == QColor(Qt::black);
        return Black;
    };
    EXPECT_EQ(BlackOnTopEdge(On), 0);
    EXPECT_GT(BlackOnTopEdge(Off), Off.width() / 4);
    // Both captions still read on black.
    EXPECT_GE(ContrastRatio(QColor(0xC0, 0xC0, 0xC0), Qt::black), Readable);
    EXPECT_GE(ContrastRatio(QColor(0x80, 0x80, 0x80), Qt::black), Readable);
}

TEST_F(ReadabilityTest, PreferencesEntriesShowTheirBoxAndToggleByName) {
    TfrmMain& W = Start();
    bool Checked = false;
    QTimer::singleShot(0, [&Checked] {
        auto* Dlg = qobject_cast<TfrmPrefsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(Dlg, nullptr);
        QListWidget* List = Dlg->chklbxGen;
        QListWidgetItem* Maximise = List->item(0);
        ASSERT_EQ(Maximise->checkState(), Qt::Unchecked); // the default
        const QRect Row = List->visualItemRect(Maximise);
        // An entry that is off still shows its box: light pixels left of the name.
        const QImage Shot = List->viewport()->grab(Row).toImage();
        int Light = 0;
        for (int Y = 0; Y < Shot.height(); ++Y)
            for (int X = 0; X < 16 && X < Shot.width(); ++X)
                Light += QColor(Shot.pixel(X, Y)).lightness() > 128;
        EXPECT_GE(Light, 12);
        // A click on the name ticks it, another takes the tick off.
        const QPoint OnName(Row.left() + 60, Row.center().y());
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, OnName);
        EXPECT_EQ(Maximise->checkState(), Qt::Checked);
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, OnName);
        EXPECT_EQ(Maximise->checkState(), Qt::Unchecked);
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, OnName);
        Checked = Maximise->checkState() == Qt::Checked;
        Dlg->btnOK->click();
    });
    W.mnuiPrefs->trigger();
    EXPECT_TRUE(Checked);
    EXPECT_TRUE(AppPrefs.Maximise);
}

TEST_F(ReadabilityTest, ButtonCaptionsAndBookmarkNamesAreNotCut) {
    TfrmMain& W = Start();
    TfrmSearch& Search = *Program->Search;
    for (TOrvButton* B : Search.findChildren<TOrvButton*>()) {
        SCOPED_TRACE(B->text().toStdString());
        EXPECT_GE(B->width(), B->fontMetrics().horizontalAdvance(B->text()) + 4);
    }
    TfrmMsgDlg::AnswerQueue().push_back(mrOk); // "Bookmark Added!"
    W.ProcessLink(CollectionLinkKey("Fenwir (English)", 34));
    W.btnBookmark->click();
    Program->Bookmarks->show();
    TOrvListView* List = Program->Bookmarks->lsvBookmarks;
    ASSERT_GE(List->topLevelItemCount(), 1);
    const QString Name = List->topLevelItem(0)->text(0);
    EXPECT_GE(List->columnWidth(0), List->fontMetrics().horizontalAdvance(Name) + 4);
}

} // namespace
