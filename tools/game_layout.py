"""What the tools that drive the game from outside need to know of its windows: their titles,
where the controls of the main window lie, and the rows of the score grid.

The places follow ui/main_window.cpp, ui/dice_row.cpp and toolkit/string_grid.h. They are in
pixels of a plain screen (scale 1) and relative to the main window's client area, which lies
below the menu bar; multiply by the screen's scale for a scaled one.
"""

# Window titles.
TITLE_NAMES = "Namen der Spieler eingeben"
TITLE_MAIN = "Quintolo"  # the main window's caption begins with it
TITLE_MESSAGE_BOXES = ("Bestätigen", "Information", "Fehler", "Spalte streichen")

# The client area.
CLIENT_WIDTH = 526
CLIENT_HEIGHT = 491

# The five dice, in a row along the top.
DICE_LEFT = tuple(8 + 104 * i for i in range(5))
DICE_TOP = 8
DICE_SIZE = 66
DICE_ROW_HEIGHT = 80  # a strip across the client area that holds the dice

# The roll button and the next-player button lie in the same place, one of them shown.
TURN_BUTTON = (228, 88, 49, 49)  # left, top, width, height

# The score grid: a fixed column of labels, eight player columns, a fixed row of names and
# sixteen rows of points, with a grid line after every cell and a frame around them all.
GRID_LEFT = 8
GRID_TOP = 144
GRID_FRAME = 2
CELL_WIDTH = 55
CELL_HEIGHT = 18
GRID_LINE = 1

# The labels of grid rows 1 to 16; the first thirteen are scored, the last three are sums.
ROW_LABELS = ("Einer", "Zweier", "Dreier", "Vierer", "Fünfer", "Sechser", "3er-Pasch",
              "4er-Pasch", "Full House", "kl. Straße", "gr. Straße", "Quintolo", "Chance",
              "S. 1-6", "Bonus", "Summe")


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
