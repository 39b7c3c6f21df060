// Every window under a made-up language that wraps each of the program's
// texts in marks and makes it a tenth longer: a text a person sees without
// the marks never went through the translation, and a text wider than its
// control would be cut off in a language that needs more room.
#include "ModalRun.h"
#include "ProgramFixture.h"
#include "ui/app/InterfaceLanguage.h"
#include "ui/app/ProgramWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <set>

namespace {

const QString Open = QStringLiteral("\u2039");

const QString Close = QStringLiteral("\u203A");

// The program's own contexts only: Qt's texts (the contexts named Q...)
// come from Qt's translations.
class TPseudoTranslator : public QTranslator {
public:
    QString translate(const char* Context, const char* Source, const char* = nullptr,
                      int = -1) const override {
        if (!Source || !*Source || (Context && Context[0] == 'Q'))
            return QString();
        const QString Text = QString::fromUtf8(Source);
        // A tenth longer besides the two marks, in letters that measure like
        // the text's own.
        QString Longer = Text;
        const qsizetype Extra = Text.size() / 10;
        for (qsizetype I = 0; I < Extra; ++I)
            Longer += u'x';
        return Open + Longer + Close;
    }
    bool isEmpty() const override { return false; }
};

// A visible text that needs translating: it holds a word.
bool HasWords(const QString& Text) {
    int Letters = 0;
    for (const QChar C : Text)
        if (C.isLetter() && ++Letters >= 2)
            return true;
    return false;
}

QString PlainOf(const QString& Text) {
    if (!Qt::mightBeRichText(Text))
        return Text;
    QTextDocument Doc;
    Doc.setHtml(Text);
    return Doc.toPlainText();
}

QString NameOf(const QObject* O) {
    return O->objectName().isEmpty() ? QString::fromLatin1(O->metaObject()->className())
                                     : O->objectName();
}

struct TFaults {
    QStringList Untranslated;
    QStringList Clipped;
};

void CheckText(const QObject* Where, const char* What, const QString& Text,
               const std::set<QString>& DataControls, TFaults& Faults) {
    if (DataControls.count(Where->objectName()))
        return;
    const QString Plain = PlainOf(Text);
    // The program's name and its web address are the same in every language.
    static const QRegularExpression Untranslatable("^(Tarvix|www\\.[a-z.]+)$");
    if (HasWords(Plain) && !Plain.contains(Open) && !Untranslatable.match(Plain).hasMatch())
        Faults.Untranslated << QString("%1 %2: \"%3\"").arg(NameOf(Where), What, Plain);
}

// The widest line of a text as a control draws it (access keys dropped).
int TextWidth(const QWidget* W, const QString& Text) {
    QString Plain = PlainOf(Text);
    Plain.remove(QRegularExpression("&(?!&)"));
    int Widest = 0;
    for (const QString& Line : Plain.split(u'\n'))
        Widest = std::max(Widest, W->fontMetrics().horizontalAdvance(Line));
    return Widest;
}

// The room a control's text needs beyond what it has, or 0 when it fits.
int Overflow(const QWidget* W) {
    if (auto* Label = qobject_cast<const QLabel*>(W)) {
        if (Label->text().isEmpty() || !Label->pixmap().isNull())
            return 0;
        if (Label->wordWrap())
            return std::max(0, Label->heightForWidth(Label->width()) - Label->height());
        return std::max(0, TextWidth(W, Label->text()) + 2 * Label->margin() -
                               Label->contentsRect().width());
    }
    if (auto* Push = qobject_cast<const QPushButton*>(W)) {
        if (Push->text().isEmpty())
            return 0;
        // The button's frame takes two pixels each side.
        return std::max(0, TextWidth(W, Push->text()) + 4 - Push->width());
    }
    if (auto* Button = qobject_cast<const QAbstractButton*>(W)) {
        if (Button->text().isEmpty())
            return 0;
        return std::max(0, Button->sizeHint().width() - Button->width());
    }
    return 0;
}

void CheckWidget(QWidget* W, const std::set<QString>& DataControls, TFaults& Faults) {
    if (!W->isVisible())
        return;
    if (W->isWindow())
        CheckText(W, "title", W->windowTitle(), DataControls, Faults);
    if (auto* Label = qobject_cast<QLabel*>(W))
        CheckText(W, "text", Label->text(), DataControls, Faults);
    if (auto* Button = qobject_cast<QAbstractButton*>(W))
        CheckText(W, "text", Button->text(), DataControls, Faults);
    if (auto* Box = qobject_cast<QGroupBox*>(W))
        CheckText(W, "title", Box->title(), DataControls, Faults);
    if (auto* Tree = qobject_cast<QTreeWidget*>(W); Tree && !Tree->isHeaderHidden())
        for (int C = 0; C < Tree->columnCount(); ++C)
            CheckText(W, "column", Tree->headerItem()->text(C), DataControls, Faults);
    CheckText(W, "tooltip", W->toolTip(), DataControls, Faults);
    CheckText(W, "accessible name", W->accessibleName(), DataControls, Faults);
    CheckText(W, "accessible description", W->accessibleDescription(), DataControls, Faults);
    if (const int Over = DataControls.count(W->objectName()) ? 0 : Overflow(W))
        Faults.Clipped << QString("%1 is %2 pixels short for \"%3\"")
                              .arg(NameOf(W))
                              .arg(Over)
                              .arg(PlainOf(qobject_cast<QLabel*>(W)
                                               ? static_cast<QLabel*>(W)->text()
                                               : static_cast<QAbstractButton*>(W)->text()));
    for (QObject* Child : W->children())
        if (auto* ChildWidget = qobject_cast<QWidget*>(Child);
            ChildWidget && !ChildWidget->isWindow())
            CheckWidget(ChildWidget, DataControls, Faults);
}

void CheckMenus(QWidget* Window, TFaults& Faults) {
    std::set<QString> None;
    for (QMenuBar* Bar : Window->findChildren<QMenuBar*>())
        for (QAction* A : Bar->actions())
            CheckText(A, "menu", A->text(), None, Faults);
    for (QMenu* Menu : Window->findChildren<QMenu*>())
        for (QAction* A : Menu->actions())
            if (!A->isSeparator() && A->isVisible())
                CheckText(A, "menu item", A->text(), None, Faults);
}

class PseudoLanguageTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Language.Use(std::make_unique<TPseudoTranslator>(), QStringLiteral("xx"));
    }
    void TearDown() override {
        Language.Remove();
        ProgramFixture::TearDown();
    }
    bool AnswerModal(QWidget* Modal) override {
        // The file choosers of Qt some windows open are not the program's.
        return Modal->inherits("QFileDialog");
    }

    // Faults of Window as it is now, by kind.
    TFaults Check(QWidget* Window, const std::set<QString>& DataControls) {
        TFaults Faults;
        CheckWidget(Window, DataControls, Faults);
        CheckMenus(Window, Faults);
        return Faults;
    }

    TInterfaceLanguage Language;
};

// Controls that show what the content or the user wrote (names of
// collections, hadith numbers, addresses), never words of the program.
const std::set<QString> DataControls = {
    "lblWebAddress",     "lblInfo1",      "lblInfo2",    "lblCollGroupName", "lblCollName",
    "lblCollTranslator", "lblCollHCount", "lblCollDesc", "lblVersion",       "lblDiskCacheDir",
    "StatusText",        "lblTipText",    "lblHeading",  "lblText",          "lblCollSearch",
};

} // namespace

TEST_F(PseudoLanguageTest, EveryWindowShowsOnlyTranslatedTextsThatFit) {
    Start();
    QStringList Report;
    for (const TProgramWindow& W : ProgramWindows()) {
        QWidget* Window = W.Window(*Program);
        ASSERT_NE(Window, nullptr) << W.Name;
        TFaults Faults;
        const auto Look = [&] {
            QCoreApplication::processEvents();
            Faults = Check(Window, DataControls);
            if (Window != Program->Main.get())
                Window->close();
        };
        if (auto* Dialog = qobject_cast<QDialog*>(Window); Dialog && Window != Program->Main.get())
            RunModal(
                *Dialog, [&] { W.Open(*Program); }, Look);
        else {
            W.Open(*Program);
            Look();
        }
        for (const QString& F : Faults.Untranslated)
            Report << QString::fromStdString(W.Name) + ": not translated: " + F;
        for (const QString& F : Faults.Clipped)
            Report << QString::fromStdString(W.Name) + ": clipped: " + F;
    }
    EXPECT_TRUE(Report.isEmpty()) << Report.size() << " faults\n"
                                  << Report.join("\n").toStdString();
}
