/*
 * Holds the one definition behind the header's extern declaration.
 */
#include "shell/TemplateRecord.h"

namespace Module1 {
TemplateRecord Template;
}
