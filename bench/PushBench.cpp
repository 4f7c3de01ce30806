// What a list from the online server costs the client, from its frame to the handlers that take it.

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "Timing.h"
#include "net/frame/OnlineFrames.h"
#include "net/online/PushCheck.h"
#include "protocol/OnlineDebug.h"
#include "protocol/receive/OnlineReceiveHandle.h"

namespace {

using namespace GameProtocol2;
using ZelvoEngine_Chat::PushCheck;

/// A message whose list the client bounds, one empty entry of that list, and an honest entry.
struct Kind {
    std::int32_t code;
    std::string_view emptyEntry;
    std::string (*honestEntry)(int index);
};

std::string ChatLine(int index) {
    PB_CHAT_MESSAGE line;
    line.set_name("林远");
    line.set_msg(fmt::format("道友留步,第{}句话说得长一些,像平常那样", index));
    line.set_time(1'700'000'000 + index);
    return line.SerializeAsString();
}

std::string RankRole(int index) {
    PB_RANK_ROLE role;
    role.set_guid(1'000'000 + index);
    role.set_name("青山道人");
    role.set_lv(index % 120);
    role.set_score(1000 + index);
    return role.SerializeAsString();
}

constexpr Kind Kinds[] = {
    {MC_SYNC_CHAT_MESSAGE, {"\x0A\x00", 2}, ChatLine},
    {MC_SYNC_RANK_ROLE_MESSAGE, {"\x0A\x00", 2}, RankRole},
    {MC_SYNC_ALL_DATA, {"\x12\x00", 2}, RankRole},
    {MC_CS_RANK_GET_RANDOM_TARGET, {"\x12\x00", 2}, RankRole},
};

/// An entry of the list under its field's tag: the first byte of the empty entry is that tag.
std::string Entry(const Kind& kind, const std::string& entry) {
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream output(&bytes);
        google::protobuf::io::CodedOutputStream coded(&output);
        coded.WriteRaw(kind.emptyEntry.data(), 1);
        coded.WriteVarint32(static_cast<std::uint32_t>(entry.size()));
        coded.WriteString(entry);
    }
    return bytes;
}

/// The online client's receiving end, with handlers that take each message and do nothing more.
class Receiver {
public:
    Receiver() : quiet_(ZelvoEngine_Chat::Debug::Redirect([](auto, auto) {})) {
        receive_.Regist([this](const SYNC_CHAT_MESSAGE& sync) { taken_ = sync.messages_size(); });
        receive_.Regist([this](const SYNC_RANK_ROLE_MESSAGE& sync) { taken_ = sync.roles_size(); });
        receive_.Regist([this](const SYNC_ALL_DATA& sync) { taken_ = sync.rank_roles_size(); });
        receive_.Regist([this](const CS_RANK_GET_RANDOM_TARGET_RSP& rsp) { taken_ = rsp.rank_roles_size(); });
    }
    ~Receiver() { ZelvoEngine_Chat::Debug::Redirect(std::move(quiet_)); }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    /// As the client does, or, unchecked, as it did before it looked at a list's length.
    void Take(std::int32_t code, std::string_view payload, bool isChecked) {
        taken_ = -1;
        check_.Sent(MC_CS_RANK_GET_RANDOM_TARGET);  // Each list of targets answers a question.
        if (!isChecked || check_.Admit(code, payload)) receive_.OnReceive(code, payload);
        benchmark::DoNotOptimize(taken_);
    }

    /// The entries of the list that the last message handed over, or -1 if none was.
    int taken() const { return taken_; }

private:
    int taken_ = -1;
    Engine::Log::Sink quiet_;
    ZelvoEngine_Chat::ReceiveHandle receive_;
    PushCheck check_;
};

/// A list of empty entries that fills the largest frame, checked as the client does and unchecked as it used
/// to be, beside an honest list of a hundred entries: the time and the peak memory of each. It first makes
/// sure that the check refuses the one and that the handlers get every entry of the others.
void PackedPush(benchmark::State& state) {
    const auto& kind = Kinds[state.range(0)];
    std::string packed;
    while (packed.size() + kind.emptyEntry.size() <= ZelvoEngine_Chat::Net::NetConst::MessageMaxLength)
        packed += kind.emptyEntry;
    std::string honest;
    for (int i = 0; i < 100; ++i) honest += Entry(kind, kind.honestEntry(i));

    Receiver receiver;
    const auto entriesTaken = [&receiver, &kind](const std::string& payload, bool isChecked) {
        receiver.Take(kind.code, payload, isChecked);
        return receiver.taken();
    };
    const auto packedEntries = static_cast<int>(packed.size() / kind.emptyEntry.size());
    if (entriesTaken(honest, true) != 100 || entriesTaken(packed, true) != -1 ||
        entriesTaken(packed, false) != packedEntries)
        return state.SkipWithError("the lists are not taken and refused as they should be");

    double checkedSeconds = 0;
    double uncheckedSeconds = 0;
    double honestSeconds = 0;
    double uncheckedMegabytes = 0;
    double honestMegabytes = 0;
    for (auto _ : state) {
        const auto seconds = SecondsOf([&] { receiver.Take(kind.code, packed, true); });
        state.SetIterationTime(seconds);
        checkedSeconds += seconds;
        uncheckedMegabytes = std::max(uncheckedMegabytes, PeakMegabytesOf([&] {
                                          uncheckedSeconds +=
                                              SecondsOf([&] { receiver.Take(kind.code, packed, false); });
                                      }));
        honestMegabytes = std::max(honestMegabytes, PeakMegabytesOf([&] {
                                       honestSeconds +=
                                           SecondsOf([&] { receiver.Take(kind.code, honest, true); });
                                   }));
    }
    const auto average = [](double seconds, double unit) {
        return benchmark::Counter(seconds * unit, benchmark::Counter::kAvgIterations);
    };
    state.SetLabel(Codes().CodeText(kind.code));
    state.counters["packed_MB"] = static_cast<double>(packed.size()) / 1e6;
    state.counters["honest_bytes"] = static_cast<double>(honest.size());
    state.counters["honest_us"] = average(honestSeconds, 1e6);
    state.counters["honest_peak_MB"] = honestMegabytes;
    state.counters["unchecked_ms"] = average(uncheckedSeconds, 1e3);
    state.counters["unchecked_peak_MB"] = uncheckedMegabytes;
    state.counters["ratio_to_honest"] = checkedSeconds / honestSeconds;
}
BENCHMARK(PackedPush)->DenseRange(0, 3)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
