#pragma once

class QWidget;

namespace talvane {

// Gives every text of a window the room it needs, for texts longer than the
// ones the layout was made for (another language): a label, button or check
// box whose text is wider than the control is widened, and what stands to its
// right in the same container moves over by as much, so columns stay lined
// up; a frame that spans it widens with it, and so do the containers and the
// window itself. A word-wrapped label that needs more lines grows downwards
// the same way. A tab control widens until every tab caption fits. With texts
// that fit, nothing moves. Returns whether anything grew.
bool makeRoomForTexts(QWidget* window);

// Gives back all the room makeRoomForTexts() made, moving and sizing every
// control as it was laid out (what else moved or sized it since stays), for
// the texts of another language. Returns whether anything changed.
bool giveBackRoom(QWidget* window);

} // namespace talvane
