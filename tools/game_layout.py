"""What the tools that drive the game from outside need to know of its windows: their titles,
where the controls of the main window lie, and the rows of the score grid.

The places come from the game's own constants, through the file the build writes beside the
program. They are in pixels of a plain screen (scale 1) and, for the controls, relative to the
main window's client area, which lies below the menu bar; multiply by the screen's scale for a
scaled one.
"""

import json
import os
import sys

# Window titles.
TITLE_NAMES = "Namen der Spieler eingeben"
TITLE_MAIN = "Quintolo"  # the main window's caption begins with it
TITLE_MESSAGE_BOXES = ("Bestätigen", "Information", "Fehler", "Spalte streichen")

# The places and sizes, which the build writes from the game's own constants into
# quintolo-layout.json beside the program (layout/write_layout.cpp).
LAYOUT_FILE = "quintolo-layout.json"


def _layout_path():
    """QUINTOLO_LAYOUT names the file; otherwise it lies beside the program (or in BUILD/ui/ of a
    build folder) that the tool was given on its command line."""
    given = os.environ.get("QUINTOLO_LAYOUT")
    if given:
        return given
    for arg in sys.argv[1:]:
        for folder in (os.path.dirname(arg), os.path.join(arg, "ui")):
            candidate = os.path.join(folder, LAYOUT_FILE)
            if os.path.isfile(candidate):
                return candidate
    sys.exit(f"{LAYOUT_FILE} not found beside the program given; build the game, or name the "
             "file in QUINTOLO_LAYOUT")


with open(_layout_path(), encoding="utf-8") as _file:
    _LAYOUT = json.load(_file)

# Where the frames' top-left corners are put.
MAIN_WINDOW_POSITION = tuple(_LAYOUT["main_window_position"])
SECONDARY_WINDOW_POSITION = tuple(_LAYOUT["secondary_window_position"])

# The client area.
CLIENT_WIDTH, CLIENT_HEIGHT = _LAYOUT["client_size"]
STATUS_HEIGHT = _LAYOUT["status_height"]

# The five dice, in a row along the top.
DICE_LEFT = tuple(_LAYOUT["dice_left"] + _LAYOUT["dice_step"] * i for i in range(5))
DICE_TOP = _LAYOUT["dice_top"]
DICE_SIZE = _LAYOUT["dice_size"]

# The roll button and the next-player button lie in the same place, one of them shown.
TURN_BUTTON = tuple(_LAYOUT["turn_button"])  # left, top, width, height

DICE_ROW_HEIGHT = TURN_BUTTON[1] - DICE_TOP  # a strip across the client area that holds the dice

# The score grid: a fixed column of labels, eight player columns, a fixed row of names and
# sixteen rows of points, with a grid line after every cell and a frame around them all.
GRID_LEFT, GRID_TOP = _LAYOUT["grid_position"]
GRID_FRAME = _LAYOUT["grid_frame"]
CELL_WIDTH, CELL_HEIGHT = _LAYOUT["cell_size"]
GRID_LINE = _LAYOUT["grid_line"]

# The labels of grid rows 1 to 16; the first thirteen are scored, the last three are sums.
ROW_LABELS = tuple(_LAYOUT["row_labels"])


def grid_row(label):
    """The grid row (1 to 16) that carries the label."""
    return ROW_LABELS.index(label) + 1


def die_centre(die):
    """The middle of die 1 to 5."""
    return DICE_LEFT[die - 1] + DICE_SIZE // 2, DICE_TOP + DICE_SIZE // 2


def turn_button_centre():
    left, top, width, height = TURN_BUTTON
    return left + width // 2, top + height // 2


def cell_centre(col, row):
    """The middle of the grid cell in column col (0 the labels, 1 to 8 the players) and row
    row (0 the names, 1 to 16 the points), while the grid is scrolled to its top."""
    return (GRID_LEFT + GRID_FRAME + col * (CELL_WIDTH + GRID_LINE) + CELL_WIDTH // 2,
            GRID_TOP + GRID_FRAME + row * (CELL_HEIGHT + GRID_LINE) + CELL_HEIGHT // 2)
