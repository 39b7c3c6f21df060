// Reading JSON text into TJsonValue trees.
#include "data/JsonReader.h"

#include "base/TextUtils.h"
#include "base/TxError.h"

#include <cmath>
#include <cstdlib>

namespace {

// Limits the nesting of objects and arrays. The parser recurses once per level, so this also
// bounds stack use.
const int MaxDepth = 256;


// Length of the UTF-8 sequence starting at P (at most Left bytes), 0 when
// it is not a well-formed one.
size_t Utf8Length(const unsigned char* P, size_t Left) {
    // Multibyte sequences may start only with lead bytes C2 to F4. C0 and C1 could only start
    // overlong forms, and F5 and above would exceed 10FFFF. Example: E2 82 AC decodes to 0x20AC
    // and returns 3.
    const unsigned char C = P[0];
    size_t N = 0;
    unsigned long Code = 0;
    if (C < 0x80)
        return 1;
    if (C >= 0xC2 && C <= 0xDF) {
        N = 2;
        Code = C & 0x1F;
    } else if (C >= 0xE0 && C <= 0xEF) {
        N = 3;
        Code = C & 0x0F;
    } else if (C >= 0xF0 && C <= 0xF4) {
        N = 4;
        Code = C & 0x07;
    } else {
        return 0;
    }
    if (Left < N)
        return 0;
    for (size_t i = 1; i < N; ++i) {
        if ((P[i] & 0xC0) != 0x80)
            return 0;
        Code = (Code << 6) | (P[i] & 0x3F);
    }
    // Two-byte overlong forms are already excluded by the C2 lead. Three- and four-byte ones are
    // caught here, together with surrogate code points and values past 10FFFF.
    const bool Overlong = (N == 3 && Code < 0x800) || (N == 4 && Code < 0x10000);
    if (Overlong || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
        return 0;
    return N;
}

} // namespace

// Recursive-descent parser over a borrowed reference to the text, with FPos as its only cursor.
// The text must outlive the parser, which ParseJson ensures by parsing within the call. Every
// error goes through Fail, which throws, so a parse either returns a whole tree or none.
class TJsonParser {
public:
    explicit TJsonParser(const std::string& Text) : FText(Text) {
        // A leading UTF-8 byte-order mark is skipped; the rest of the text is read byte for byte.
        if (FText.compare(0, 3, "\xEF\xBB\xBF") == 0)
            FPos = 3;
    }

    TJsonValue ParseDocument() {
        TJsonValue V = ParseValue(0);
        SkipBlanks();
        // Blanks after the value are allowed; anything else is an error.
        if (FPos != FText.size())
            Fail("unexpected text after the value");
        return V;
    }

private:
    [[noreturn]] void Fail(const std::string& What) const {
        int Line = 1, Column = 1;
        // Line and column are worked out only when an error is thrown, by rescanning the text from
        // its start up to FPos.
        for (size_t i = 0; i < FPos && i < FText.size(); ++i) {
            if (FText[i] == '\n') {
                ++Line;
                Column = 1;
            } else if ((static_cast<unsigned char>(FText[i]) & 0xC0) != 0x80) {
                ++Column; // a character, not each byte of one
            }
        }
        throw ETxError("Not valid JSON (line " + std::to_string(Line) + ", column " +
                       std::to_string(Column) + "): " + What);
    }

    void SkipBlanks() {
        while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t' ||
                                       FText[FPos] == '\n' || FText[FPos] == '\r'))
            ++FPos;
    }

    bool Take(char C) {
        // Blanks are skipped before looking, so callers need not skip them first.
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == C) {
            ++FPos;
            return true;
        }
        return false;
    }

    void Expect(char C) {
        if (!Take(C))
            Fail(std::string("expected '") + C + "'");
    }

    bool TakeWord(const char* Word) {
        const std::string W(Word);
        // No blanks are skipped and only a prefix is checked, so "trueX" reads as true and the X
        // is rejected later by the caller.
        if (FText.compare(FPos, W.size(), W) == 0) {
            FPos += W.size();
            return true;
        }
        return false;
    }

    TJsonValue ParseValue(int Depth) {
        if (Depth > MaxDepth)
            Fail("nested too deeply");
        SkipBlanks();
        if (FPos >= FText.size())
            Fail("unexpected end of text");
        TJsonValue V;
        const char C = FText[FPos];
        if (C == '{') {
            ++FPos;
            V.FKind = TJsonValue::TKind::Object;
            if (Take('}'))
                return V;
            do {
                SkipBlanks();
                if (FPos >= FText.size() || FText[FPos] != '"')
                    Fail("expected a member name");
                std::string Key = ParseString();
                Expect(':');
                // Members are appended in text order with duplicates kept.
                V.FMembers.emplace_back(std::move(Key), ParseValue(Depth + 1));
            } while (Take(','));
            Expect('}');
        } else if (C == '[') {
            ++FPos;
            V.FKind = TJsonValue::TKind::Array;
            if (Take(']'))
                return V;
            do {
                V.FItems.push_back(ParseValue(Depth + 1));
            } while (Take(','));
            Expect(']');
        } else if (C == '"') {
            V.FKind = TJsonValue::TKind::String;
            V.FText = ParseString();
        } else if (TakeWord("true")) {
            V.FKind = TJsonValue::TKind::Bool;
            V.FBool = true;
        } else if (TakeWord("false")) {
            V.FKind = TJsonValue::TKind::Bool;
        } else if (TakeWord("null")) {
        } else if (C == '-' || (C >= '0' && C <= '9')) {
            V.FKind = TJsonValue::TKind::Number;
            // The number's source text is kept in FText next to its double value.
            V.FNumber = ParseNumber(V.FText);
        } else {
            Fail("unexpected character");
        }
        return V;
    }

    double ParseNumber(std::string& Token) {
        const size_t Start = FPos;
        auto Digits = [this] {
            const size_t From = FPos;
            while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9')
                ++FPos;
            return FPos > From;
        };
        if (FText[FPos] == '-')
            ++FPos;
        // A leading 0 takes no further digits, so "012" reads as 0 and the following "12" is then
        // rejected by the caller.
        if (FPos < FText.size() && FText[FPos] == '0')
            ++FPos;
        else if (!Digits())
            Fail("malformed number");
        if (FPos < FText.size() && FText[FPos] == '.') {
            ++FPos;
            if (!Digits())
                Fail("malformed number");
        }
        if (FPos < FText.size() && (FText[FPos] == 'e' || FText[FPos] == 'E')) {
            ++FPos;
            if (FPos < FText.size() && (FText[FPos] == '+' || FText[FPos] == '-'))
                ++FPos;
            if (!Digits())
                Fail("malformed number");
        }
        // Example: "-1.5e+3" passes all three parts, is stored as written, and strtod gives -1500.
        Token = FText.substr(Start, FPos - Start);
        return std::strtod(Token.c_str(), nullptr);
    }

    unsigned long ParseHex4() {
        // Exactly four hex digits are required, in either case.
        if (FPos + 4 > FText.size())
            Fail("short \\u escape");
        unsigned long Code = 0;
        for (int i = 0; i < 4; ++i) {
            const char H = FText[FPos++];
            Code <<= 4;
            if (H >= '0' && H <= '9')
                Code |= static_cast<unsigned long>(H - '0');
            else if (H >= 'a' && H <= 'f')
                Code |= static_cast<unsigned long>(H - 'a' + 10);
            else if (H >= 'A' && H <= 'F')
                Code |= static_cast<unsigned long>(H - 'A' + 10);
            else
                Fail("bad \\u escape");
        }
        return Code;
    }

    std::string ParseString() {
        ++FPos; // the opening quote
        std::string Out;
        for (;;) {
            if (FPos >= FText.size())
                Fail("unterminated string");
            const unsigned char C = static_cast<unsigned char>(FText[FPos]);
            if (C == '"') {
                ++FPos;
                return Out;
            }
            // Raw characters below 0x20 must be escaped. Other bytes are checked as whole UTF-8
            // sequences and copied unchanged.
            if (C < 0x20)
                Fail("control character in a string");
            if (C != '\\') {
                const size_t N = Utf8Length(reinterpret_cast<const unsigned char*>(FText.data()) + FPos,
                                            FText.size() - FPos);
                if (N == 0)
                    Fail("string is not UTF-8");
                Out.append(FText, FPos, N);
                FPos += N;
                continue;
            }
            if (++FPos >= FText.size())
                Fail("unterminated string");
            const char E = FText[FPos++];
            switch (E) {
            case '"': Out += '"'; break;
            case '\\': Out += '\\'; break;
            case '/': Out += '/'; break;
            case 'b': Out += '\b'; break;
            case 'f': Out += '\f'; break;
            case 'n': Out += '\n'; break;
            case 'r': Out += '\r'; break;
            case 't': Out += '\t'; break;
            case 'u': {
                unsigned long Code = ParseHex4();
                if (Code >= 0xD800 && Code <= 0xDBFF) {
                    if (!TakeWord("\\u"))
                        Fail("lone surrogate");
                    const unsigned long Low = ParseHex4();
                    if (Low < 0xDC00 || Low > 0xDFFF)
                        Fail("lone surrogate");
                    Code = 0x10000 + ((Code - 0xD800) << 10) + (Low - 0xDC00);
                } else if (Code >= 0xDC00 && Code <= 0xDFFF) {
                    Fail("lone surrogate");
                }
                AppendUtf8(Out, Code);
                break;
            }
            default:
                Fail("bad escape");
            }
        }
    }

    const std::string& FText;
    size_t FPos = 0;
};

// Shared empty string returned by reference where no text exists. Being static, the reference
// stays valid.
const std::string& TJsonValue::NoText() {
    static const std::string Empty;
    return Empty;
}

bool TJsonValue::AsInteger(long long& Value) const {
    // 9.0e15 is below 2^53, so every integral double in range converts to long long exactly.
    // Fractions, infinities, NaN and non-numbers return false and leave Value untouched.
    if (FKind != TKind::Number || !std::isfinite(FNumber) || std::floor(FNumber) != FNumber ||
        std::fabs(FNumber) > 9.0e15)
        return false;
    Value = static_cast<long long>(FNumber);
    return true;
}

// Linear search returning the first member with the given name, so with duplicate keys the
// earliest wins. Returns nullptr when the name is absent.
const TJsonValue* TJsonValue::Find(const std::string& Key) const {
    for (const auto& [Name, Value] : FMembers)
        if (Name == Key)
            return &Value;
    return nullptr;
}

TJsonValue ParseJson(const std::string& Text) {
    return TJsonParser(Text).ParseDocument();
}
