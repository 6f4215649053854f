/*
 * Formats the amount first and then hands the text to Pro, with a colour that differs by function.
 */
#include "ui/amounts.h"

#include "data/pro.h"
#include "frame/util.h"

namespace kelp::ui {

std::string moneyText(double amount) {
    return Pro::GetRichTextWithUnit(MyUtil::getMoneyFormatL5(amount), "#F42867");
}

std::string brightMoneyText(double amount) {
    return Pro::GetRichTextWithUnit(MyUtil::getMoneyFormatL5(amount), "#FCEE21");
}

} // namespace kelp::ui
