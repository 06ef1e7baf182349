/*
 * Records a reward to be redeemed and sends it to the reward service. OmbrelRedeemItem stores the
 * transaction, OmbrelSetEmail adds the address, and ObrelRequest posts both. A reply with a
 * confirmation id leads through ReadReply to OmbrelFinalizeRequest, which marks the reward as
 * redeemed. All of them share `ombrelItemToRedeem`, and each change to it is saved at once, so it
 * survives a restart.
 */
#include "engine/net/http.h"
#include "platform/settings.h"
#include "progress/record.h"
#include "progress/shop/shop_data.h"

namespace game {
namespace {

constexpr const char* REWARD_PATH = "/reward/add";

bool IsPlainLoopback(std::string_view host) {
    constexpr std::string_view PREFIX = "http://127.0.0.1:";
    // Everything after the prefix must be digits: a port such as 8080 passes, while a path or
    // further host text after it does not.
    return host.starts_with(PREFIX) && host.find_first_not_of("0123456789", PREFIX.size()) == std::string_view::npos;
}

/// Empty when there is nowhere to send to. The token travels unenciphered only within this machine.
std::string RewardUrl(const std::string& host) {
    if (host.starts_with("https://") || IsPlainLoopback(host)) return host + REWARD_PATH;
    // A host that names a scheme gets here only if the line above refused it, so plain http to
    // another machine ends as an empty address. A bare host name gets https.
    if (host.empty() || host.find("://") != std::string::npos) return {};
    return "https://" + host + REWARD_PATH;
}

/// A server may quote the request in its reply.
std::string WithoutToken(std::string text) {
    const std::string& token = platform::Settings::Get().rewardService.token;
    // Searching for an empty string succeeds without advancing, so the loop below would never end.
    if (token.empty()) return text;
    // The stars have the token's length, so the search can go on right behind them.
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + token.size())) {
        text.replace(at, token.size(), token.size(), '*');
    }
    return text;
}

void ReadReply(const Http::Reply& reply, const std::string& transactionId) {
    Log::Debug("Reply: {}", WithoutToken(reply.error.empty() ? reply.body : reply.error));
    const Record confirmation = Record::Parse(reply.body)["confirmation_id"];
    if (!confirmation) {
        Log::Debug("confirmation_id was not in return json");
        return;
    }
    // An id that is not a string, such as a number, is logged in its text form.
    Log::Debug("Sucess!! Transaction complete - {}", WithoutToken(confirmation.String().value_or(confirmation.Text())));
    const auto& pending = ShopData::ombrelItemToRedeem;
    // The player may have started another redemption while this request was under way. A reply for
    // transaction A must not mark B as redeemed.
    if (pending && pending->transactionId == transactionId) ShopData::OmbrelFinalizeRequest();
}

}  // namespace

void ShopData::OmbrelRedeemItem(const std::string& itemId, const std::string& transactionId) {
    Load();
    // Replaces any earlier redemption, with the email empty and `hasBeenRedeemed` back at false.
    ombrelItemToRedeem = {.email = "", .transactionId = transactionId, .itemId = itemId};
    Save();
}

void ShopData::OmbrelSetEmail(const std::string& email) {
    Load();
    if (!ombrelItemToRedeem) return;
    ombrelItemToRedeem->email = email;
    Save();
}

Routine ShopData::ObrelRequest() {
    Load();
    if (!ombrelItemToRedeem) co_return;
    const auto& service = platform::Settings::Get().rewardService;
    const std::string url = RewardUrl(service.host);
    if (url.empty()) {
        Log::Info("No secure reward host is set, so the reward stays pending");
        co_return;
    }

    // Copied, because the pending redemption may change while the routine waits, and the reply
    // must be matched with what was sent.
    const std::string transactionId = ombrelItemToRedeem->transactionId;
    const Record body = Record::Of({{"authtoken", service.token},
                                    {"email", ombrelItemToRedeem->email},
                                    {"transaction_id", transactionId},
                                    {"transaction_platform", "android"}});
    // The reply is read outside the routine, so that a confirmation counts even if its panel has closed meanwhile.
    const auto isAnswered = std::make_shared<bool>(false);
    // Captures by value: the flag and the id must outlive the routine's own frame if it is
    // destroyed before the reply arrives.
    const auto onReply = [isAnswered, transactionId](const Http::Reply& reply) {
        *isAnswered = true;
        ReadReply(reply, transactionId);
    };
    // The wait below ends only when the callback has run, so it relies on a call for failures and
    // timeouts too.
    Http::PostJson(url, body.Text(), onReply, service.timeoutSeconds);
    while (!*isAnswered) co_await NextFrame();
}

void ShopData::OmbrelFinalizeRequest() {
    if (!ombrelItemToRedeem) return;
    ombrelItemToRedeem->hasBeenRedeemed = true;
    Save();
}

}  // namespace game
