// The scene author's counters at the top of the kitchen: each number on a soft card with a
// picture that says what it counts (orders served, seconds to the next order) and a short
// translated caption under it; in adventure games the credit panel gets its coins too.
#pragma once

namespace fs {

class GameObject;
class PlateManager;

// Lays out the rail's two counters (already made, on the plate manager) under labels.
void BuildCounterIcons(GameObject& labels, PlateManager& rail);
// The coin picture and caption of the credit panel (a canvas panel, 360 x 90).
void BuildCreditIcon(GameObject& creditPanel);

} // namespace fs
