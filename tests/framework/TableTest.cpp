/*
 * Checks how tab-separated tables become typed rows, using a small table of its own. Load writes
 * the text as the kiln table, switches to the test's data and has RefDataMgr build the RefKiln
 * rows, which are then looked up by key. Faulty input is logged and replaced by defaults instead
 * of stopping the load, so the tests compare both the rows and the errors.
 */
#include "framework/FrameworkTest.h"
#include "framework/tables/RefBase.h"
#include "framework/tables/RefDataMgr.h"

namespace pebblor {

namespace {

BOOST_DEFINE_ENUM_CLASS(Fuel, Coal, Oil, Gas)

struct RefKiln : RefBase<RefKiln> {
  static constexpr std::string_view kKeyColumn = "Id";

  // The member initialisers read their cells while the row object is being constructed, so Row()
  // must already stand for the line being loaded.
  float heat = Row().GetFloat("Heat");
  Fuel fuel = Row().GetEnum<Fuel>("Fuel");
  std::vector<int> caps = Row().GetIntList("Caps");
};

class TableTest : public FrameworkTest {
 protected:
  void Load(std::string_view text) {
    WriteData("refdata/kiln.tsv", text);
    UseOwnData();
    RefDataMgr::LoadGeneric<RefKiln>();
  }
};

TEST_F(TableTest, ReadsTypedCellsInFileOrder) {
  // Row 9 shows that a header is trimmed, oil matches Oil, x drops out of the list and a surplus
  // cell is ignored. In row 2, abc reads as 0 and the number 2 picks the third enumerator, Gas.
  Load("Kilns\r\nId\t Heat \tFuel\tCaps\r\n9\t1.5\toil\t10,20,x,30\textra\r\n\r\n\n2\tabc\t2\r\n5\t\t\r\n");
  EXPECT_THAT(RefKiln::CacheMap(), ElementsAre(testing::Key(9), testing::Key(2), testing::Key(5)));
  EXPECT_EQ(RefKiln::GetRef(9)->heat, 1.5f);
  EXPECT_EQ(RefKiln::GetRef(9)->fuel, Fuel::Oil);
  EXPECT_THAT(RefKiln::GetRef(9)->caps, ElementsAre(10, 20, 30));
  EXPECT_EQ(RefKiln::GetRef(2)->heat, 0);
  EXPECT_EQ(RefKiln::GetRef(2)->fuel, Fuel::Gas);
  EXPECT_EQ(RefKiln::GetRef(5)->fuel, Fuel::Coal);
  EXPECT_TRUE(Logged("LoadTable:<kiln> end !!! cnt:3"));
}

TEST_F(TableTest, BadLinesAreLoggedAndTheRestLoads) {
  // The second 7 is logged and the first stays. 08 differs from 8 as text but is the same number,
  // so it replaces that row unlogged, and x becomes key 0.
  Load("Kilns\nId\tHeat\tFuel\tCaps\n5\n7\t1\n7\t2\n8\t3\n08\t4\nx\t5\twood\n");
  EXPECT_THAT(TakeErrors(), ElementsAre("这是一个空行,表:kiln , 行:3", HasSubstr("table:kiln, key:7, line:5"),
                                        "字段名Fuel:填写错误 Fuel枚举不存在wood这个值, 将返回一个默认值"));
  EXPECT_EQ(RefKiln::GetRef(7)->heat, 1);
  EXPECT_EQ(RefKiln::GetRef(8)->heat, 4);
  EXPECT_EQ(RefKiln::GetRef(0)->heat, 5);
}

TEST_F(TableTest, MissingColumnsAreLogged) {
  Load("Kilns\nId\tFuel\tCaps\n1\tGas\n");
  EXPECT_THAT(TakeErrors(), ElementsAre("表\"RefKiln\"：第3行第Heat列数据填写错误: "));
  EXPECT_EQ(RefKiln::GetRef(1)->fuel, Fuel::Gas);

  // Without column names nothing can be read, and the row from the load above must not remain
  // either.
  Load("Kilns\n \n1\t2\n");
  EXPECT_THAT(TakeErrors(), ElementsAre("ParseTable fieldCnt null(fieldLine: 2), name: kiln"));
  EXPECT_THAT(RefKiln::CacheMap(), IsEmpty());
}

TEST_F(TableTest, AMissingTableIsEmpty) {
  RefDataMgr::LoadGeneric<RefKiln>();
  EXPECT_EQ(RefKiln::GetRef(1), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed Load_RefData from refdata/kiln", "error RefKiln key:1"));
  EXPECT_TRUE(Logged("LoadTable:<kiln> end !!! cnt:0"));
}

}  // namespace

}  // namespace pebblor
