// A small reader of JSON text for the core (which links no JSON library):
// the whole document as a tree of values. Strings come back as UTF-8.
#pragma once

#include <string>
#include <utility>
#include <vector>

class TJsonValue {
public:
    enum class TKind { Null, Bool, Number, String, Array, Object };

    TKind Kind() const { return FKind; }
    bool IsNull() const { return FKind == TKind::Null; }
    bool IsString() const { return FKind == TKind::String; }
    bool IsNumber() const { return FKind == TKind::Number; }
    bool IsArray() const { return FKind == TKind::Array; }
    bool IsObject() const { return FKind == TKind::Object; }

    bool BoolValue() const { return FBool; }
    double NumberValue() const { return FNumber; }
    const std::string& StringValue() const { return FText; }
    // A number exactly as the text wrote it ("3604.10" stays "3604.10",
    // "1e3" stays "1e3"); empty for any other kind.
    const std::string& NumberText() const { return FKind == TKind::Number ? FText : NoText(); }
    // True when the value is a number without fraction that fits in Value.
    bool AsInteger(long long& Value) const;

    // Items of an array; empty for any other kind.
    const std::vector<TJsonValue>& Items() const { return FItems; }
    // Members of an object in file order; empty for any other kind.
    const std::vector<std::pair<std::string, TJsonValue>>& Members() const { return FMembers; }
    // The first member of that name; nullptr when there is none (or this is
    // not an object).
    const TJsonValue* Find(const std::string& Key) const;

private:
    friend class TJsonParser;
    static const std::string& NoText();
    TKind FKind = TKind::Null;
    bool FBool = false;
    double FNumber = 0;
    std::string FText;
    std::vector<TJsonValue> FItems;
    std::vector<std::pair<std::string, TJsonValue>> FMembers;
};

// Parses a whole JSON text (a leading byte-order mark is allowed). ETxError
// naming the line and column for text that is not JSON, nests deeper than
// 256 levels or holds a string that is not UTF-8.
TJsonValue ParseJson(const std::string& Text);
