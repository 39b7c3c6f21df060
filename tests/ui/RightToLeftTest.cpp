// The windows under a right-to-left language: the layouts mirror, the
// controls placed by fixed geometry move to their mirror places, the tree
// stands on the right and the arrows point the reader's way.
#include "ModalRun.h"
#include "ProgramFixture.h"
#include "ui/app/InterfaceLanguage.h"
#include "ui/app/PrefsWindow.h"
#include "ui/glossary/GlossaryWindow.h"

#include <QAction>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTranslator>

#include <cstdlib>

namespace {

// Every text as it is: only the direction of Arabic.
class TSameTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
};

// With TARVIX_SHOT_DIR set, the windows are kept as pictures for people.
void Keep(QWidget* W, const char* Name) {
    if (const char* Dir = std::getenv("TARVIX_SHOT_DIR"))
        W->grab().save(QString("%1/%2.png").arg(Dir, Name));
}

class RightToLeftTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Language.Use(std::make_unique<TSameTexts>(), QStringLiteral("ar"));
    }
    void TearDown() override {
        Language.Remove();
        ProgramFixture::TearDown();
    }
    TInterfaceLanguage Language;
};

int LeftIn(const QWidget* W, const QWidget* Window) {
    return W->mapTo(Window, QPoint(0, 0)).x();
}

} // namespace

TEST_F(RightToLeftTest, WindowsMirrorAndArrowsPointTheReadersWay) {
    TfrmMain& Main = Start();
    QCoreApplication::processEvents();
    ASSERT_EQ(Main.layoutDirection(), Qt::RightToLeft);
    // The category tree on the right, the page on its left.
    EXPECT_GT(LeftIn(Main.trvHadithCat, &Main), LeftIn(Main.Browser, &Main));
    EXPECT_EQ(Main.trvHadithCat->layoutDirection(), Qt::RightToLeft);
    Keep(&Main, "main");
    // Back is the key toward where the reader came from.
    auto* Back = Main.findChild<QAction*>("mnuiBack");
    ASSERT_NE(Back, nullptr);
    EXPECT_EQ(Back->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Right));

    // A window placed by fixed geometry: each control at its mirror place.
    TfrmPrefsDlg& Prefs = *Program->Prefs;
    RunModal(
        Prefs, [&] { Program->Main->Links.ShowPrefs(); },
        [&] {
            QCoreApplication::processEvents();
            EXPECT_EQ(Prefs.btnOK->geometry(), QRect(Prefs.width() - 366 - 69, 56, 69, 24));
            EXPECT_EQ(Prefs.chklbxGen->x(), Prefs.width() - 8 - 200);
            // The radio buttons inside their panel too.
            EXPECT_GT(Prefs.rbGrn->x(), Prefs.rbSilver->x());
            Keep(&Prefs, "preferences");
            // Shown again, nothing moves back.
            const QRect Ok = Prefs.btnOK->geometry();
            Prefs.hide();
            Prefs.show();
            EXPECT_EQ(Prefs.btnOK->geometry(), Ok);
            Prefs.reject();
        });

    TfrmGloss& Gloss = *Program->Gloss;
    EXPECT_EQ(Gloss.btnBack->text(), ">>");
    EXPECT_EQ(Gloss.btnForward->text(), "<<");
}

// The page is a document with directions of its own: under a right-to-left
// interface it still opens at the start of its left-to-right lines, not
// scrolled to its right edge with their beginnings cut off.
TEST_F(RightToLeftTest, APageWiderThanItsViewOpensAtTheStartOfItsLines) {
    TfrmMain& Main = Start();
    Main.resize(700, 500);
    Main.ChangeActiveView("Fenwir (English)");
    Main.ShowHadith(34);
    QCoreApplication::processEvents();
    QScrollBar* Across = Main.Browser->horizontalScrollBar();
    ASSERT_GT(Across->maximum(), 0) << "the page fits its view: nothing to show";
    // The first letter of a left-to-right line stands inside the view.
    QTextCursor Line = Main.Browser->document()->find(QStringLiteral("Narrated"));
    ASSERT_FALSE(Line.isNull());
    Line.setPosition(Line.selectionStart());
    const QRect First = Main.Browser->cursorRect(Line);
    EXPECT_TRUE(Main.Browser->viewport()->rect().contains(First.center()))
        << First.x() << " of " << Main.Browser->viewport()->width();
}
