// Whole-number arguments of the pack commands.
#include "PackNumbers.h"

#include "base/TextUtils.h"
#include "base/TxError.h"

// Text that StrToInt rejects, or a value below Minimum, becomes an EUsage error naming the option,
// What.
int NumberArgument(const std::string& Text, const std::string& What, int Minimum) {
    int Value = 0;
    try {
        Value = StrToInt(Text);
    } catch (const EConvertError&) {
        throw EUsage{What + " must be a whole number, not \"" + Text + "\""};
    }
    if (Value < Minimum)
        throw EUsage{What + " must be at least " + std::to_string(Minimum)};
    return Value;
}
