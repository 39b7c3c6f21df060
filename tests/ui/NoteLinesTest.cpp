// A note typed on several lines reads on as many lines on the hadith page;
// the note is kept as it was typed.
#include "ProgramFixture.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "notes/HadithNotes.h"
#include "ui/controls/OrvButton.h"
#include "ui/notes/NoteWindow.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {

class NoteLinesTest : public ProgramFixture {
protected:
    // The editor is answered as a person types: each line, then Return.
    bool AnswerModal(QWidget* Modal) override {
        auto* Editor = qobject_cast<TfrmNoteDlg*>(Modal);
        if (!Editor)
            return false;
        QTest::keyClicks(Editor->memNote, "first <line>");
        QTest::keyClick(Editor->memNote, Qt::Key_Return);
        QTest::keyClicks(Editor->memNote, "second line");
        QTest::keyClick(Editor->memNote, Qt::Key_Return);
        QTest::keyClicks(Editor->memNote, "third line");
        Editor->btnOK->click();
        return true;
    }
    // Where a text starts on the page view, down from the page's top.
    static int TopOf(TfrmMain& W, const QString& Text) {
        const QTextCursor At = W.Browser->document()->find(Text);
        EXPECT_FALSE(At.isNull()) << Text.toStdString();
        QTextCursor Start(At);
        Start.setPosition(At.selectionStart());
        return W.Browser->cursorRect(Start).top();
    }
};

TEST_F(NoteLinesTest, ANoteTypedOnThreeLinesShowsOnThreeLines) {
    TfrmMain& W = Start();
    const THadithHelper* English = HadithCollManager.EnglishModule();
    W.ChangeActiveView(English->CollectionName());
    W.ShowHadith(2);
    W.btnNote->click();
    EXPECT_EQ(UserNotes.Note(GroupLinkKey(English->CollectionID(), 2)),
              "first <line>\nsecond line\nthird line");
    W.Browser->FinishPage();
    const int First = TopOf(W, "first <line>");
    const int Second = TopOf(W, "second line");
    const int Third = TopOf(W, "third line");
    EXPECT_GT(Second, First);
    EXPECT_GT(Third, Second);
}

} // namespace
