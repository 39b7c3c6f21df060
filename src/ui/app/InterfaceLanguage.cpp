/*
 * Picks the interface language and puts it in place. LanguageOf reduces a locale entry to a
 * lowercase language code. FromEnvironment and Choose use it to pick, from a preference or from
 * the environment, only among the Translated codes, with an empty result meaning English. Install
 * loads the program's translation file and passes it to Use, which adds Qt's own translation when
 * there is one, the core's translate hook, the layout direction and, for right-to-left languages,
 * a mirroring event filter. Remove undoes all of this and runs first in each install, so only one
 * language is ever installed.
 */
#include "ui/app/InterfaceLanguage.h"

#include "base/Translate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// "ar_SA.UTF-8@x" -> "ar"; "C", "POSIX" -> "en".
QString LanguageOf(QString Entry) {
    // Each stop cuts the entry at its first occurrence, in turn. " ar_SA.UTF-8@x " trims to
    // "ar_SA.UTF-8@x"; '.' leaves "ar_SA", '@' finds nothing and '_' leaves "ar". An empty entry
    // stays empty, and no Translated code matches it.
    Entry = Entry.trimmed();
    for (const QChar Stop : {u'.', u'@', u'_', u'-'}) {
        const qsizetype At = Entry.indexOf(Stop);
        if (At >= 0)
            Entry.truncate(At);
    }
    Entry = Entry.toLower();
    if (Entry == u"c" || Entry == u"posix")
        return QStringLiteral("en");
    return Entry;
}

// Given to the core as its translate hook, so the core's texts go through the same installed Qt
// translators as the windows.
std::string TranslateForCore(const char* Context, const char* Source) {
    return QCoreApplication::translate(Context, Source).toStdString();
}

} // namespace

const QStringList& TInterfaceLanguage::Translated() {
    static const QStringList Languages = {QStringLiteral("ar"), QStringLiteral("ur"),
                                          QStringLiteral("id"), QStringLiteral("tr"),
                                          QStringLiteral("fr")};
    return Languages;
}

bool TInterfaceLanguage::RightToLeft(const QString& Language) {
    return Language == u"ar" || Language == u"ur";
}

QString TInterfaceLanguage::FromEnvironment(const std::function<QString(const char*)>& Env) {
    // LANGUAGE entries come first, in their order, followed by only the first of LC_ALL,
    // LC_MESSAGES and LANG that is set. An English entry ends the search with English even when a
    // later entry has a translation: LANGUAGE "en:ar" gives empty. Entries without a translation
    // are skipped: "de:fr" gives "fr".
    QStringList Entries = Env("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    // The first of these that is set is the locale of messages.
    for (const char* Name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString Value = Env(Name);
        if (!Value.isEmpty()) {
            Entries << Value;
            break;
        }
    }
    for (const QString& Entry : Entries) {
        const QString Language = LanguageOf(Entry);
        if (Language == u"en")
            return QString();
        if (Translated().contains(Language))
            return Language;
    }
    return QString();
}

QString TInterfaceLanguage::Choose(const QString& Preferred,
                                   const std::function<QString(const char*)>& Env) {
    // An empty or untranslated preference falls back to the environment. "en", and also "C" or
    // "POSIX" through LanguageOf, forces English without reading the environment.
    const QString Language = LanguageOf(Preferred);
    if (Language == u"en")
        return QString();
    if (Translated().contains(Language))
        return Language;
    return FromEnvironment(Env);
}

TInterfaceLanguage::~TInterfaceLanguage() {
    Remove();
}

bool TInterfaceLanguage::Install(const QString& Language, const QString& Folder) {
    // Remove runs before the language is checked, so a failed load leaves the program in English
    // rather than in the language it had before.
    Remove();
    if (Language.isEmpty() || Language == u"en")
        return true;
    auto Program = std::make_unique<QTranslator>();
    if (!Program->load(QStringLiteral("tarvix_") + Language, Folder))
        return false;
    Use(std::move(Program), Language);
    return true;
}

void TInterfaceLanguage::Use(std::unique_ptr<QTranslator> Translator, const QString& Language) {
    Remove();
    // The translator is installed before its ownership moves into FProgram. The pointer stays
    // valid, because moving a unique_ptr does not move the object it holds.
    QCoreApplication::installTranslator(Translator.get());
    FProgram = std::move(Translator);
    // Qt's own dialogs (file, print, colour); without them they stay English.
    auto QtOwn = std::make_unique<QTranslator>();
    // Qt's own translation for the same code is looked up in Qt's translations folder. When it is
    // not found, only the program's texts are translated.
    if (QtOwn->load(QStringLiteral("qtbase_") + Language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(QtOwn.get());
        FQt = std::move(QtOwn);
    }
    SetTranslateHook(TranslateForCore);
    FLanguage = Language;
    QApplication::setLayoutDirection(RightToLeft(Language) ? Qt::RightToLeft : Qt::LeftToRight);
    if (RightToLeft(Language)) {
        // The mirroring filter watches the whole application and lives exactly as long as FMirror,
        // which the next Remove resets.
        FMirror = std::make_unique<TMirroredPlacement>();
        QCoreApplication::instance()->installEventFilter(FMirror.get());
    }
}

void TInterfaceLanguage::Remove() {
    if (FProgram)
        QCoreApplication::removeTranslator(FProgram.get());
    if (FQt)
        QCoreApplication::removeTranslator(FQt.get());
    FProgram.reset();
    FQt.reset();
    FMirror.reset(); // a deleted filter is taken off by Qt
    // The hook and the layout direction are reset only when a language was installed. A Remove on
    // an English object, as in the destructor or at the start of the first install, leaves them
    // untouched.
    if (!FLanguage.isEmpty()) {
        SetTranslateHook(nullptr);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    FLanguage.clear();
}
