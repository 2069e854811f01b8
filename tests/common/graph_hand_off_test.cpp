/*
 * Checks the texts and byte records by which a graph request is handed over. Requests and report
 * definitions are encoded, decoded again and compared with the start value, while malformed texts
 * must give no result. Paths and device records are checked against literal strings.
 */
#include "common/graph_hand_off.h"

#include <gtest/gtest.h>

namespace zarpo {
namespace {

TEST(GraphHandOff, RequestsWithAndWithoutCodes) {
  const GraphRequest bridged{RequestMode::kShowGraph, 1, "\\ZARPO,KZPRINT"};
  // Without codes, -2 stands where the count of codes would be.
  EXPECT_EQ(EncodeGraphRequest(bridged), "3,1,\"\\ZARPO,KZPRINT\",-2\r\n");
  EXPECT_EQ(DecodeGraphRequest(EncodeGraphRequest(bridged)), bridged);

  const GraphRequest coded{RequestMode::kPrintReport, 4, "", {{9, 34}}};
  // A line end separates items as a comma does, so the codes 9 and 34 may lie on two lines.
  EXPECT_EQ(DecodeGraphRequest("2\r\n4,\"\",2,9\r\n34"), coded);
  EXPECT_EQ(DecodeGraphRequest(EncodeGraphRequest(coded)), coded);

  // In turn: nothing, no count, an unknown mode, a negative count other than -2, and a count far
  // beyond the codes that follow.
  for (const char* bad : {"", "3,1,X", "5,1,X,-2", "3,1,X,-1", "3,1,X,999999999,4"}) {
    EXPECT_FALSE(DecodeGraphRequest(bad)) << bad;
  }
}

TEST(GraphHandOff, DefinitionsSurviveRewriting) {
  const ReportDefinition definition{{3, 7}, {"2-D", "a, b", ""}};
  // The counts come first: two numbers, then three texts, the last of them empty.
  const std::string text = "2,3\r\n 3 , 7 ,\"2-D\",\"a, b\",\"\",";
  EXPECT_EQ(EncodeReportDefinition(definition), text);
  EXPECT_EQ(DecodeReportDefinition(text), definition);
  for (const char* bad : {"", "1,2,5,A", "-1,0", "0,999999999,A"}) {
    EXPECT_FALSE(DecodeReportDefinition(bad)) << bad;
  }
}

TEST(GraphHandOff, DefinitionPathsAndDeviceRecords) {
  // The directory ends at the comma; a blank one leaves the bare file name.
  EXPECT_EQ(ReportDefinitionPath(DefinitionDirectory("C:\\G,x\r\n"), 12), "C:\\G\\REPORT12.GRA");
  EXPECT_EQ(ReportDefinitionPath(DefinitionDirectory("\" \""), 1), "REPORT1.GRA");

  EXPECT_EQ(WithDeviceRecord("aabbccddee", DeviceRecord::kPrinterCode, -2),
            "aabbcc\xFE\xFF\x65\x65");
  const std::string lengthened = WithDeviceRecord("a", DeviceRecord::kPrinterCode, 9);
  EXPECT_EQ(ReadDeviceRecord(lengthened, DeviceRecord::kPrinterCode), 9);
  // The text grew only as far as the printer code needs, so this record is still absent.
  EXPECT_FALSE(ReadDeviceRecord(lengthened, DeviceRecord::kExitMode));
}

}  // namespace
}  // namespace zarpo
