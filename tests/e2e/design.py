# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

"""The designed geometry the end-to-end runs click on and look at, in twips.

These numbers are kept here on purpose, apart from the program's own tables: the runs check
them against the program from outside (every window's size on screen must be its designed
client size at the screen's DPI), so a wrong table in the program and a wrong number here
cannot hide each other.
"""

TWIPS_PER_INCH = 1440
DPI = 96


def px(twips):
    """Device pixels of a twips distance, rounded half away from zero as the program does."""
    value = twips * DPI / TWIPS_PER_INCH
    return int(value + 0.5) if value >= 0 else -int(-value + 0.5)


class Form:
    def __init__(self, name, caption, width, height, elements):
        self.name = name
        self.caption = caption
        self.width = width
        self.height = height
        self.elements = elements

    def rect(self, element):
        return self.elements[element]


def of_file(form, file_name, modified=False):
    """The form as its caption reads once its answers belong to a file, with the desktop's mark
    while they differ from it."""
    caption = f"{form.caption} \u2014 {file_name}" + ("*" if modified else "")
    return Form(form.name, caption, form.width, form.height, form.elements)


class MessageBox(Form):
    def __init__(self, title):
        super().__init__(f"message box {title!r}", title, 0, 0, {})


frmSplash2 = Form("frmSplash2", "", 9690, 6060, {
    # Frame1 holds every other element; a click on it or on a label must do nothing.
    "Frame1": (120, 120, 9465, 5835),
    "imgLogo": (120 + 720, 120 + 960, 2055, 2385),
    "Label6": (120 + 480, 120 + 5280, 3135, 255),
})

frmQA1 = Form("frmQA1", "Template Information", 7470, 6015, {
    "cmdHelp": (6480, 240, 615, 615),
    "txtSystemName": (3720, 1560, 3015, 372),
    "txtInterfaceName": (3720, 2640, 3015, 372),
    "txtMaintName": (3720, 3720, 3015, 372),
    "cmdNext": (5280, 5040, 1452, 612),
})


def _entity_page(name, caption, width, height, combo, first_row, buttons, entity, flow):
    elements = {combo[0]: combo[1]}
    for k in range(1, 7):
        top = first_row + 840 * (k - 1)
        elements[f"{entity}{k}"] = (2760, top, 2775, 375)
        elements[f"{flow}{k}"] = (6120, top, 2775, 375)
    elements.update(buttons)
    return Form(name, caption, width, height, elements)


frmQA2 = _entity_page("frmQA2", "System Input Entities", 10020, 9450,
                      ("Combo1", (5160, 1800, 1095, 315)), 3120,
                      {"cmdHelp": (9000, 360, 615, 615),
                       "cmdBack": (3360, 8640, 1572, 612),
                       "cmdNext": (5400, 8640, 1452, 612)},
                      "txtInputEntity", "txtInputDataFlow")

frmQA3 = _entity_page("frmQA3", "System Output Entities", 10335, 9810,
                      ("Combo2", (5160, 1800, 975, 315)), 3000,
                      {"cmdHelp": (9360, 360, 615, 615),
                       "cmdBack": (2040, 8520, 1572, 495),
                       "cmdSubmit": (4320, 8520, 4092, 492)},
                      "txtOutputEntity", "txtOutputDataFlow")

SLOT_TOPS = (1800, 2640, 3480, 4320, 5160, 6000)

# The first horizontal run of each input arrow and the last run of each output arrow, at the
# height of its entity box's middle; a point on it between the box and the separator belongs
# to that arrow alone.
INPUT_RUN_POINT = 2160  # x between the input box's right edge (2052) and the labels (2280)
OUTPUT_RUN_POINT = 8940  # x between Line3 (8760) and the head strokes (9000)
RUN_HEIGHTS = (2160, 3000, 3840, 4680, 5520, 6360)

_diagram = {
    "lblUserInterface": (4080, 240, 2775, 855),
    "lblSystemName": (3960, 3480, 2880, 1200),
    "lblMaint": (4440, 7200, 2172, 972),
    "cmdBack": (2640, 8880, 1572, 612),
    "cmdPrint": (4680, 8880, 1572, 612),
    "cmdExit": (6720, 8880, 1572, 612),
    # A patch of plain window background in the input column, above slot 1.
    "background": (600, 1500, 900, 240),
}
for _k, _top in enumerate(SLOT_TOPS, start=1):
    _diagram[f"lblInput{_k}"] = (360, _top, 1692, 732)
    _diagram[f"lblOutput{_k}"] = (9360, _top, 1725 if _k == 1 else 1695, 735)

frmDiagram = Form("frmDiagram", "System Context Diagram", 11385, 9855, _diagram)

HELP_CAPTION = "Tessaline Online Help"
frmHelp1 = Form("frmHelp1", HELP_CAPTION, 6735, 5400, {"cmdClose": (2640, 4440, 1335, 495)})
frmHelp2 = Form("frmHelp2", HELP_CAPTION, 6825, 5280, {"cmdClose": (2760, 4440, 1335, 495)})
frmHelp3 = Form("frmHelp3", HELP_CAPTION, 6825, 5265, {"cmdClose": (2640, 4320, 1335, 495)})


def shown_slots(count_text):
    """The slots a count shows: a run of n slots around slot 3, any other text all six."""
    if count_text in ("1", "2", "3", "4", "5"):
        n = int(count_text)
        first = 3 - (n - 1) // 2
        return list(range(first, first + n))
    return [1, 2, 3, 4, 5, 6]
