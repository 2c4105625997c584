/*
 * Lists the readers that take bytes from outside, paired with seeds they understand, for the
 * fuzzer to mutate. Replies, rich text and pictures are read from memory; the save, the
 * preferences and the upload queue go through a file in the data folder, as their readers expect.
 * Results are thrown away, since a target has just to get through its input without an exception.
 */
#include "tests/fuzz/Targets.h"

#include <tuple>

#include "engine/render/Picture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextLayout.h"
#include "puzzle/flow/GameDataSys.h"
#include "puzzle/flow/GameJsonData.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/core/tracking/UploadQueue.h"
#include "sdk/framework/net/EncryUtil.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/net/Redact.h"

namespace test {
namespace {

using namespace engine;
using namespace Quobin::SDK;
using Seeds = std::vector<std::string>;

template <class... Replies>
void ReadAs(const std::string& text) {
  ((std::ignore = ToJson(HttpProcess::DeserializeData<Replies>(text))), ...);
}

void ReadReply(const std::string& bytes) {
  const std::string text = EncryUtil::DecrypData(bytes);
  std::ignore = Redact(text);
  ReadAs<LoginQelmResponse, LoginABResponse, ExcitationRewardRes, DoubledRes, WithdrawLimitResponse,
         WithdrawRecordResponse, AccountPayResponse, GameConfigResponse, InvitationResponse, RecruitDataRes,
         RecruitDetailRes, RaffleRecordRes>(text);
}

Seeds ReplySeeds() {
  ExcitationRewardRes round;
  // One entry in each list brings the fields of an element into the seed; an empty list would show
  // none of them for mutation.
  round.data.adv.rewards = round.data.adv.balances = {{.id = "1", .currency = "GOLD", .total = "1.5"}};
  return {ToJson(round),
          ToJson(LoginQelmResponse()),
          ToJson(WithdrawLimitResponse()),
          ToJson(WithdrawRecordResponse()),
          R"({"code":0,"msg":"\u00e9","data":[{"biz":"b","fields":[{"fkey":"k","fvalue":1e3}],"access_token":"t"}]})",
          EncryUtil::EntryData(R"({"code":"5","msg":null})")};
}

/// Gives `read` the bytes as that file of the data folder.
template <class Read>
void WithFile(const char* name, const std::string& bytes, Read read) {
  const std::string path = Files::InDataFolder(name);
  // The file is read back at once by this process and needn't outlast it, so the flush is skipped.
  Files::Replace(path, bytes, /*flush=*/false);
  read();
  // Damaged files are kept under this name; left there, they would pile up over the runs.
  Files::Remove(path + ".damaged");
}

void ReadSave(const std::string& bytes) {
  WithFile(HXGame::GameDataSys::kFileName, bytes,
           [] { std::ignore = HXGame::GameDataSys().ReadGameData<HXGame::GameJsonData>(); });
}

void ReadPreferences(const std::string& bytes) {
  // A new object reads the file again, which the shared instance would not do for every input.
  WithFile("preferences.json", bytes, [] { std::ignore = Preferences().GetFloat("b"); });
}

void ReadQueue(const std::string& bytes) {
  // The bytes are encrypted after mutation. Changing the encrypted form would mostly spoil it
  // before the JSON reader saw anything.
  WithFile("queue.txt", EncryUtil::EntryData(bytes), [] {
    UploadQueue queue("queue.txt");
    queue.UpdateDataTimes(queue.getData().ids);
  });
}

// Fitting into a box with wrapping on takes the input through the layout as well as the tags.
void ReadRichText(const std::string& bytes) { TextLayout(bytes, {.wrap = true}).FitInto({300, 120}); }

void ReadPicture(const std::string& bytes) { std::ignore = Picture::Decode(bytes, 64); }

}  // namespace

std::vector<FuzzTarget> FuzzTargets() {
  return {
      {"Reply", ReadReply, ReplySeeds},
      {"Save", ReadSave, [] { return Seeds{ToJson(HXGame::GameJsonData())}; }},
      {"Preferences", ReadPreferences,
       [] { return Seeds{R"({"ints":{"a":1},"floats":{"b":0.5},"strings":{"c":"d"}})"}; }},
      {"Queue", ReadQueue,
       [] {
         // Plain JSON, because ReadQueue does the encrypting.
         return Seeds{ToJson(std::vector{packUserEvent("app_open", std::nullopt)}),
                      ToJson(std::vector{packUserInfo("1")})};
       }},
      {"RichText", ReadRichText, [] { return Seeds{"a <color=#ff0000>b <size=40>网络</size></color>\n<b>c</b>"}; }},
      {"Picture", ReadPicture,
       [] {
         using namespace std::string_literals;
         // The s suffix keeps the zero bytes of the second seed, where a plain literal would end
         // at the first one.
         return Seeds{Picture{1, 1, {1, 2, 3, 4}}.EncodePng(),
                      "\xff\xd8\xff\xe0\0\2\xff\xc0\0\x0b\x08\0\1\0\1\1\1\x11\0"s};
       }},
  };
}

}  // namespace test
