#pragma once

// Key boxes speak to screen readers as editable text, as every line edit
// does, and offer a box's suggested fix ("Use kp_end") as an action of their
// own. Called by each key box; installs the factory once.
namespace talvane {

void installKeyBoxAccessibility();

} // namespace talvane
