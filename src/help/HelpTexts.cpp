#include "help/HelpTexts.h"

namespace {

// The odd spellings and the double blanks are part of the texts as the users know them.
const char16_t systemPageText[] =
    u" This form is used to collect the information about Process and\n"
    u"Control Function,  User interface processing, and Maintenence\n"
    u"and self-test.\n"
    u"\n"
    u"For each text box there are different character limitations. You\n"
    u"must fill all the text boxes before you proceed further.\n"
    u"\n"
    u"Next\n"
    u"Use this button to go to next input form.";

const char16_t inputPageText[] =
    u" This form is used to collect the information about Input entity(s) and  related data "
    u"and control information.You must select at least one\n"
    u"input entity.\n"
    u"\n"
    u"For each text box there are different character limitations. You must  fill all the "
    u"selected text boxes before you proceed further.\n"
    u"\n"
    u"Next\n"
    u"Use this button to go to next input form.\n"
    u"\n"
    u"Back\n"
    u"Use this button to go back to previuous form.";

const char16_t outputPageText[] =
    u" This form is used to collect the information about output entity(s)\n"
    u"and related data and control information.You must select at least\n"
    u"one output entity.\n"
    u"\n"
    u"For each text box there are different character limitations. You must  fill all the "
    u"selected text boxes before you proceed further.\n"
    u"\n"
    u"Next\n"
    u"Use this button to go to next input form.\n"
    u"\n"
    u"Back\n"
    u"Use this button to go back to previuous form.";

} // namespace

QString helpText(WindowName window) {
    switch (window) {
    case WindowName::frmHelp1:
        return QString::fromUtf16(systemPageText);
    case WindowName::frmHelp2:
        return QString::fromUtf16(inputPageText);
    case WindowName::frmHelp3:
        return QString::fromUtf16(outputPageText);
    default:
        return {};
    }
}
