#include "sdk/core/device/PhoneInfoWrapper.h"

#include "engine/storage/Preferences.h"
#include "platform/standin/DeviceStandIn.h"
#include "platform/standin/LinkStandIn.h"
#include "sdk/core/device/IOSPhoneInfo.h"
#include "tests/support/PhoneTest.h"

namespace test {
namespace {

using namespace Quobin::SDK;
using testing::ElementsAre;

class PhoneInfoWrapperTest : public PhoneTest {
 protected:
  static platform::DeviceStandIn& Device() { return Single<platform::DeviceStandIn>(); }

  void Identify() {
    int answers = 0;
    PhoneInfoWrapper::GetUniqueId([&] { ++answers; });
    Wait(.1);
    EXPECT_EQ(answers, 1);
  }
};

TEST_F(PhoneInfoWrapperTest, ThePluginIsAskedUntilItGivesAnIdAndTheInstallIdNeverChanges) {
  Start();
  Preferences::Inst().SetString("UniqueData", "{damaged");
  Device().uniqueIdAnswer = "GAID:a:b";
  Identify();
  const std::string installId = PhoneInfoWrapper::batid();
  EXPECT_EQ(installId.size(), 36u);
  EXPECT_EQ(PhoneInfoWrapper::gaid(), "");

  for (const int requests : {1, 0}) {
    Start();
    Device().uniqueIdAnswer = "GAID:abc";
    Identify();
    EXPECT_EQ(Device().idRequests, requests);
    EXPECT_EQ(PhoneInfoWrapper::gaid(), "abc");
    EXPECT_EQ(PhoneInfoWrapper::batid(), installId);
  }
}

TEST_F(PhoneInfoWrapperTest, TheEditorAndTheIPhoneHaveIdentifiersOfTheirOwn) {
  Start(Platform::Editor);
  Identify();
  EXPECT_EQ(PhoneInfoWrapper::gaid().size(), 16u);
  EXPECT_EQ(Device().idRequests, 0);

  Start(Platform::IPhone);
  Identify();
  EXPECT_EQ(PhoneInfoWrapper::gaid(), "");
  const auto ids = std::pair(PhoneInfoWrapper::idfa(), PhoneInfoWrapper::batid());
  EXPECT_FALSE(ids.first.empty() || ids.second.empty());
  Start(Platform::IPhone);
  Identify();
  EXPECT_EQ(std::pair(PhoneInfoWrapper::idfa(), PhoneInfoWrapper::batid()), ids);
}

TEST_F(PhoneInfoWrapperTest, OnlyAnAttributionRecordThatWasSetIsStored) {
  Start();
  AppsFlyerData record;
  record.channel = "Organic";
  PhoneInfoWrapper::afChannel(record);
  PhoneInfoWrapper::afChannel().channel = "held";
  EXPECT_EQ(PhoneInfoWrapper::afChannel().channel, "held");
  Start();
  EXPECT_EQ(PhoneInfoWrapper::afChannel().channel, "Organic");
  EXPECT_EQ(Preferences::Inst().GetString("channel_code"), "Organic");
}

TEST_F(PhoneInfoWrapperTest, MailAndTheStorePageBecomeLinks) {
  application.version = "1.2";
  application.identifier = "org.example.app";
  Start();
  PhoneInfoWrapper::ReadUnique("GAID:g");
  auto& opener = Single<platform::LinkStandIn>();
  PhoneInfoWrapper::sendMail("help@a.example", "Hi&bcc=x", "é", {"b@a.example"});
  PhoneInfoWrapper::ShowAppReview();
  EXPECT_THAT(opener.links.Take(), ElementsAre("mailto:help@a.example?subject=Hi%26bcc%3Dx&body=From%20Version%3A1.2"
                                               "%20GID%3Ag%20Message%3A%0A%C3%A9&cc=b@a.example",
                                               "market://details?id=org.example.app"));

  opener.opens = false;
  EXPECT_NO_THROW(PhoneInfoWrapper::sendMail("help@a.example", "", ""));
  EXPECT_THROW(PhoneInfoWrapper::ShowAppReview(), std::runtime_error);
}

TEST_F(PhoneInfoWrapperTest, AnIPhoneShareReportsItsOutcome) {
  Start(Platform::IPhone);
  std::vector<bool> outcomes;
  for (const char* button : {"ShareSheet/Share", "ShareSheet/Cancel"}) {
    IOSPhoneInfo::Inst().Share("Hi", "Join", "", [&](bool shared, const std::string&) { outcomes.push_back(shared); });
    Tap(button);
    Wait(.1);
  }
  EXPECT_THAT(outcomes, ElementsAre(true, false));
}

}  // namespace
}  // namespace test
