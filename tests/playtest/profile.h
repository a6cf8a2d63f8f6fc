#pragma once

namespace ember {

class TestGame;

/// Records three stars for every level, and spends them in the upgrade scene.
void spendCampaignStars(TestGame& game);

}  // namespace ember
