#pragma once

namespace pebblor {

// The messages of the bus, each with the values that it carries.
enum class SendType {
  TimeUpdate = 1,
  LoadingProgress = 2,  // float progress
  SignChane = 3,
  GradeChange = 4,  // int change, int grade
  ExpChange = 5,    // int change, int experience, int next grade's experience
  GoldChange = 6,   // double change, double gold; the tutorial sends none
  DiamondChange = 7,
  ScoreChange = 8,  // int change, int score
  RoleChange = 9,
  SignDayChange = 10,      // int days signed
  TryUnLockItem = 11,      // int item id
  UnLockItemSuccess = 12,  // ShopItemState
  UseItemChange = 13,      // int item id
  TaskComplete = 14,       // int task id
  TaskValueChange = 15,    // TaskType
  CtrlDown = 16,           // Vec2 screen point
  CtrlDrag = 17,           // Vec2 screen point
  CtrlUp = 18,             // Vec2 screen point
  ProductProgress = 19,
  ProductItem = 20,  // int station, int conveyor line
  SandChange = 21,
  SandUpgrade = 22,
  OfficeUpgrade = 23,
  MachineUpgrade = 24,
  AutoAreaUpgrade = 25,
  SandUpgradeEffect = 26,
  OfficeUpgradeEffect = 27,
  MachineUpgradeEffect = 28,
  AutoAreaUpgradeEffect = 29,
  ShowAircraft = 30,
  HideAircraft = 31,
  ShowAircraftBtn = 32,
  ADUpStateChange = 33,  // ADUpType
  ADUpUse = 34,          // ADUpType, bool in use
  ShowFlyCoin = 35,      // CurrencyType, Vec3 start, int icons
  TutorialChange = 36,
  BaseTutorialStateChange = 37,
  OpenWindowChange = 38,
  WorldChange = 39,
  MissionValueAdd = 40,  // MissionType, double amount, int world id
  MissionValueChange = 41,
  MissionTip = 42,
  MissionComplete = 43,  // int mission slot
  MissionChange = 44,
  MgrCardAssignChange = 45,  // ManagerCardType
  MgrCardCountChange = 46,
  MgrCardUpgrade = 47,
  MgrTutorialChange = 48,
  RefreshOrder = 49,
  AcceptOrder = 50,
  AddOrder = 51,  // int bricks delivered
  OrderValueChange = 52,
  OrderComplete = 53,  // int diamonds
  OrderCancel = 54,
  OrderOutTime = 55,
  AutoAreaUnlock = 56,
  FreeChestChange = 57,
  ShowADUpPanel = 58,  // bool show
  RemoveAd = 63,
  ADTicketCountChange = 66,
  ShowGoldStatue = 67,
  UnlockMarketingExpert = 68,
  ShowInvestorWin = 69,
  ResearchStart = 70,
  ResearchComplete = 71,  // int research index
  ResearchUnlock = 72,    // ResearchArea
  HideMissionGuide = 73,
  RefreshJson = 74,
  ShowFlyReward = 75,  // FlyRewardType, float lifetime
  TotalSpeedUp = 76,
  FeaturesRefresh = 77,
  InterADTimeCount = 79,  // float progress within 0..1
  HideInterADTime = 80,
  LangChange = 81,
  DoubleRVStateChange = 82,
  RewadPlusCountChange = 83,
  MiningFactoryUnlock = 84,
  MiningFactoryUpgrade = 85,
  MiningFactoryUpgradeEffect = 86,
  MiningFactoryProductItem = 87,  // int station
  MiningFactoryBuildingUpgrade = 88,
  OnBannerShow = 89,  // bool shown
  ShopManagerUnlock = 90,
  AreaLvUp = 91,  // AreaType
};

// Above the number of every message.
inline constexpr int kSendTypeLimit = static_cast<int>(SendType::AreaLvUp) + 1;

}  // namespace pebblor
