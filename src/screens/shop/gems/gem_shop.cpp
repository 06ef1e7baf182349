/*
 * Runs the shop's gem panel, which limits videos by remembering when the last five were started.
 * Those times lie in Store under AdWatch0 to AdWatch4: StoreAdWatchTime shifts them along and
 * GetSecondsSince5AdsAgo reads the oldest. The text in OnFrame and the test in WatchAdToEarnGems
 * both judge that age through MustWait, so what is shown and what is allowed agree. The pack cards
 * work apart from this and make their purchase from the callback of a video.
 */
#include "screens/shop/gems/gem_shop.h"

#include "engine/content/schema.h"
#include "engine/store/store.h"
#include "engine/text/translations.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/link_opener.h"
#include "screens/shop/gems/in_app_billing.h"
#include "screens/shop/rewarded_video.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/brindak_analytics.h"
#include "services/remote_tuning_variables.h"

namespace game {
namespace {

constexpr int MINUTE = 60, HOUR = 3600;
constexpr int VIDEOS_PER_HOUR = 5;

/// Oldest first.
std::string WatchKey(int index) {
    return fmt::format("AdWatch{}", index);
}

std::int64_t LocalNow() {
    return static_cast<std::int64_t>(WallClock::LocalSeconds());
}

// Both ends count as waiting: at 3600 the text still says 0 seconds, and 3601 is the first age
// that frees the offer. A negative age, from a clock set back, doesn't block the player.
bool MustWait(int secondsSince5AdsAgo) {
    return secondsSince5AdsAgo >= 0 && secondsSince5AdsAgo <= HOUR;
}

// If the oldest start was 600 seconds ago, 3000 remain and the text names 50 minutes.
std::string WatchAdText(int secondsSince5AdsAgo, std::string_view language) {
    return MustWait(secondsSince5AdsAgo) ? Translations::GetIn(language, "Next ad available in"_term) + " " +
                                               GemShop::FormatTime(HOUR - secondsSince5AdsAgo, language)
                                         : Translations::GetIn(language, "Watch An Ad To Earn Gems"_term);
}

/// Empty when there is none.
std::string MerchandiseLink() {
    // Missing tuning and a link of "None" both give an empty string, so callers have one case to
    // test.
    const RemoteTuningVariables* tuning = RemoteTuningVariables::instance;
    return tuning && tuning->amazonLink != "None" ? tuning->amazonLink : "";
}

}  // namespace

ENGINE_REGISTER(GemShop);
ENGINE_REGISTER(PurchaseGemsCard);

void GemShop::Describe(Schema<GemShop>& schema) {
    schema.Field("watchAdCard", &GemShop::watchAdCard)
        .Field("watchAdText", &GemShop::watchAdText)
        .Field("amazonStore", &GemShop::amazonStore)
        .Operation("WatchAdToEarnGems", &GemShop::WatchAdToEarnGems)
        .Operation("OpenMerchandiseShop", &GemShop::OpenMerchandiseShop);
}

void GemShop::OnEnable() {
    // Without tuning the button is left in whatever state it already has.
    if (RemoteTuningVariables::instance) amazonStore->SetActive(!MerchandiseLink().empty());
    ADHelper::Log("GemShop");
    ADHelper::ShowBanner();
}

void GemShop::OnStart() {
    watchAdCard->SetActive(RewardedVideo::IsReady());
}

void GemShop::Check(Problems& problems) const {
    if (!watchAdText) return;
    // The offer, and the longest wait in minutes and in seconds.
    const std::pair<int, const char*> shown[] = {{HOUR + 1, "the offer of a video"},
                                                 {1, "the longest wait for a video, in minutes"},
                                                 {HOUR - MINUTE + 1, "the longest wait for a video, in seconds"}};
    // These ages pass through the same function as the live text: 3601 gives the offer, 1 leaves
    // 3599 seconds and reads 59 minutes, and 3541 leaves 59 seconds.
    for (const auto& [seconds, what] : shown) {
        watchAdText->CheckTexts(problems, what,
                                [seconds](std::string_view code) { return WatchAdText(seconds, code); });
    }
}

void GemShop::OnFrame() {
    watchAdText->SetText(WatchAdText(GetSecondsSince5AdsAgo(), Translations::LanguageCode()));
}

std::string GemShop::FormatTime(int seconds, std::string_view language) {
    if (seconds >= MINUTE) {
        return fmt::format("{} {}", seconds / MINUTE, Translations::GetIn(language, "minutes"_term));
    }
    return fmt::format("{} {}", seconds, Translations::GetIn(language, "seconds"_term));
}

int GemShop::GetSecondsSince5AdsAgo() {
    // Read without a sign, so that the stored times outlast the year 2038.
    const std::int64_t watchedAt = static_cast<std::uint32_t>(Store::GetInt(WatchKey(0)));
    constexpr std::int64_t LONGEST = std::numeric_limits<int>::max();
    // The difference is taken in 64 bits and clamped before it is narrowed, so a very old or very
    // late stored time can't wrap round to the wrong sign.
    return static_cast<int>(Clamp(LocalNow() - watchedAt, -LONGEST, LONGEST));
}

void GemShop::StoreAdWatchTime() {
    const std::int64_t now = LocalNow();
    for (int i = 1; i < VIDEOS_PER_HOUR; ++i) {
        // Moves each time one place towards the oldest. Going upwards matters, since each slot is
        // read before the next round overwrites it. A missing time counts as an hour old, so after
        // a first video slots 0 to 3 hold now - 3600 and slot 4 holds now; only after the fifth
        // start does slot 0 hold a real one.
        Store::SetInt(WatchKey(i - 1), Store::GetInt(WatchKey(i), static_cast<int>(now - HOUR)));
    }
    Store::SetInt(WatchKey(VIDEOS_PER_HOUR - 1), static_cast<int>(now));
    Store::Flush();
}

void GemShop::WatchAdToEarnGems() {
    // Tested at the press too, because the card stays on screen during the wait.
    if (MustWait(GetSecondsSince5AdsAgo())) return;
    // Recorded before the video is shown, so one that is broken off also counts towards the five.
    StoreAdWatchTime();
    RewardedVideo::Show([panel = Ref(&GetObject())](bool isFinished) {
        if (!isFinished) return;
        Log::Debug("Ad finished so give gems");
        if (ShopData::data) {
            ShopData::GiveGems(ShopData::data->gemsForWatchingAd, GameEvent::GEMS_FROM_VIDEO, true, "Gems");
        }
        // The panel may have gone while the video played, hence the Ref and the test.
        if (panel) panel->SetActive(false);
    });
}

void GemShop::OpenMerchandiseShop() {
    const std::string link = MerchandiseLink();
    BrindakAnalytics::ReportEvent("Open Merchandise Shop");
    Log::Debug("Open amazon link: {}", link);
    platform::LinkOpener::Open(link);
}

void PurchaseGemsCard::Describe(Schema<PurchaseGemsCard>& schema) {
    schema.Field("sku", &PurchaseGemsCard::sku)
        .Term("title", &PurchaseGemsCard::title)
        .Field("itemSprite", &PurchaseGemsCard::itemSprite)
        .Field("transactionName", &PurchaseGemsCard::transactionName)
        .Field("ItemImage", &PurchaseGemsCard::ItemImage)
        .Field("gemStore", &PurchaseGemsCard::gemStore)
        .Operation("Purchase", &PurchaseGemsCard::Purchase);
}

void PurchaseGemsCard::Check(Problems& problems) const {
    if (transactionName) transactionName->CheckTerm(problems, title);
}

void PurchaseGemsCard::OnStart() {
    transactionName->SetTerm(title);
    ItemImage->sprite = itemSprite;
}

void PurchaseGemsCard::Purchase() {
    // The pack and the panel are captured by value, so the callback doesn't depend on the card
    // still being there when it runs.
    ADHelper::ShowVideo([pack = sku, panel = gemStore] {
        InAppBilling::MarkPack(pack);
        InAppBilling::Purchase(pack);
        if (panel) panel->SetActive(false);
    });
}

}  // namespace game
