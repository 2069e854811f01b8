// The universal life product, from the keys to the spreadsheet, against a projection of our own.
#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/text.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

using ByYear = std::map<int, double>;

// One case, used twice: Project calculates with it and Enter types it in. The defaults are a
// complete case of their own. pay_to is an age, while the tables count years from 1, and a
// negative loan is a repayment.
struct Client {
  int age = 35;
  char sex = 'M', risk = 'N';
  double face = 250000;
  char option = 'A';
  double premium = 2700;
  int pay_to = 100;
  double interest = 5.5;
  bool waiver = false;
  int extra_mortality = 0;  // With a flat extra of 2.50 for 3 years.
  ByYear premiums, extras, withdrawals, loans;
  bool lapses = false;
};

// The projection.

struct Basis {
  double load, fee, mortality, interest;
};

// The zeros matter: a year in which the policy lapses keeps them in its last three fields.
struct YearEnd {
  double premium = 0, cash_out = 0, account = 0, surrender_value = 0, benefit = 0;
};

// The small addition lifts halves that a double holds slightly too low: 1.005 still becomes 1.01.
double Rounded(double value, double unit) { return std::floor(value / unit + 0.5 + 1e-7) * unit; }
double Cents(double value) { return Rounded(value, 0.01); }
double In(const ByYear& table, int year) { return table.contains(year) ? table.at(year) : 0; }
// Twelve months at this rate compound to the yearly percentage.
double Monthly(double percent) { return std::pow(1 + percent / 100, 1.0 / 12) - 1; }

double CostPerThousand(const Client& client, const Basis& basis, int year) {
  // A woman is rated as four years younger: at 45, her first year counts as 41.
  const int age = client.age + year - 1 - (client.sex == 'F' ? 4 : 0);
  const double risk = client.risk == 'S' ? 2 : client.risk == 'P' ? 0.8 : 1;
  const double force = (0.0005 + 0.00003 * std::pow(1.1, age)) * risk * basis.mortality;
  // Turns the force into a yearly probability, 1 - e^-force, per thousand. A man of 35 with risk N
  // and a mortality of 0.75 gives 1.0068 in the first year.
  const double rate = Rounded(1000 * -std::expm1(-force), 0.0001);
  if (client.extra_mortality == 0) return rate;
  return rate * (100 + client.extra_mortality) / 100 + (year <= 3 ? 2.5 : 0);
}

// Element 0 is the first year. It ends with the year of a lapse.
std::vector<YearEnd> Project(const Client& client, const Basis& basis) {
  std::vector<YearEnd> years;
  double account = 0, loan = 0, face = client.face;
  for (int year = 1, age = client.age; age < 100; ++year, ++age) {
    // Falls in equal steps to nothing in year 16. At age 35 it is 9 per thousand in year 1 and 8.4
    // in year 2. It rests on the first age and the first face, whatever is withdrawn later.
    const double charge_rate = Rounded((2 + 0.2 * client.age) * std::max(16 - year, 0) / 15, 0.01);
    const double charge = Cents(client.face * charge_rate / 1000);
    // Drops by 0.05 a year from 2.5 at age 40, to 1.1 at 68 and 1.05 from 69 on.
    const double corridor = age <= 40 ? 2.5 : age >= 69 ? 1.05 : 2.5 - (age - 40) / 20.0;
    // Both lambdas look at the variables by reference, so each call sees the account, loan and
    // face of that moment.
    const auto free_value = [&] { return std::max(account - charge - loan, 0.0); };
    const auto benefit = [&] {
      return std::max(client.option == 'B' ? face + account : face, Rounded(account * corridor, 1));
    };

    const double planned = age < client.pay_to ? client.premium : 0;
    const double premium =
        (client.premiums.empty() ? planned : In(client.premiums, year)) + In(client.extras, year);
    account += Cents(premium * (1 - basis.load));
    // The order counts: the premium is in the account before the withdrawal is limited, and the
    // loan gets what is left. The client of 40 asks for 50000 in year 1 but gets 5960 on the
    // current basis: 8460 in the account less a charge of 2500.
    const double withdrawn = std::min(In(client.withdrawals, year), free_value());
    account -= withdrawn;
    if (client.option == 'A') face -= withdrawn;
    // A repayment stops at what is owed, so the loan never falls below 0.
    const double borrowed = std::clamp(In(client.loans, year), -loan, free_value());
    loan += borrowed;
    // Entered before the months run, so that a lapse among them still leaves a row with what was
    // paid in and out.
    years.push_back({premium, withdrawn + borrowed});

    for (int month = 0; month < 12; ++month) {
      const double at_risk = benefit() - account;
      // 12000 is a thousand of benefit times twelve months.
      double deduction = basis.fee + Cents(at_risk * CostPerThousand(client, basis, year) / 12000);
      if (client.waiver && age < 65) deduction += Cents(deduction * 0.06);
      account -= deduction;
      if (account < loan) return years;
      // The part of the account that backs the loan earns 3 percent instead of the basis's
      // interest.
      account += Cents((account - loan) * Monthly(basis.interest) + loan * Monthly(3));
    }
    // The year's loan interest comes first, so that the surrender value and the benefit are both
    // net of it.
    loan = Cents(loan * 1.05);
    years.back() = {premium, withdrawn + borrowed, account, free_value(), benefit() - loan};
  }
  return years;
}

// The system.

void Answer(Pc& pc, double number) {
  pc.Type(Format("%.10g", number));
  pc.Press("Enter");
}

void EnterTable(Pc& pc, const ByYear& table) {
  if (table.empty()) return pc.Type("N");
  pc.Type("TE");
  // The fields are filled in year by year, so gaps are typed as 0: a table for years 1 and 12
  // takes twelve answers.
  for (int year = 1; year <= table.rbegin()->first; ++year) Answer(pc, In(table, year));
  pc.Press("Esc");
}

// From the first field of the first screen.
void Enter(Pc& pc, const Client& client) {
  // The keys follow the order of the fields on the screens. A Y for extra mortality is answered
  // with three more numbers.
  pc.Press("Down Down");
  Answer(pc, client.age);
  pc.Press("Down");
  pc.Type(std::string{client.sex, client.risk, client.extra_mortality != 0 ? 'Y' : 'N'});
  if (client.extra_mortality != 0) {
    for (const double number : {client.extra_mortality + 0.0, 2.5, 3.0}) Answer(pc, number);
  }
  pc.Press("Down");
  Answer(pc, client.face);
  pc.Type(std::string{client.option});
  for (const double number : {client.premium, client.pay_to + 0.0, client.interest}) {
    Answer(pc, number);
  }
  pc.Type(client.waiver ? "Y" : "N");
  pc.Press("F3 F6");
  pc.Type("Y");
  pc.Press("F3");
  for (const ByYear& table : {client.premiums, client.extras, client.withdrawals, client.loans}) {
    EnterTable(pc, table);
  }
}

// The report columns of each year, as the spreadsheet holds them.
std::vector<std::vector<double>> Export(Pc& pc) {
  pc.Press("F8");
  pc.Type("FA");
  // The last Esc has to lead back to where Enter begins, since the next client follows in the same
  // run.
  pc.Press("Enter Esc");
  const std::string file = pc.Get("CURRENT.DIF");
  const std::vector<std::string_view> lines = SplitLines(file);
  std::vector<std::vector<double>> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] == "BOT") rows.emplace_back();
    // In a DIF file a number stands on the line before its V, as in "0,2700", and substr drops the
    // "0,". A BOT opens each row.
    if (lines[i] == "V") rows.back().push_back(LeadingNumber(lines[i - 1].substr(2)));
  }
  // Rows without numbers go first, as the next step needs at least two in each row. It drops the
  // two that stand before the premium.
  std::erase(rows, std::vector<double>{});
  for (std::vector<double>& row : rows) row.erase(row.begin(), row.begin() + 2);
  return rows;
}

// One after the other in one run, so that each would show what the one before has left.
TEST(FlexLife, MatchesAPlainProjectionToTheCent) {
  const Client clients[] = {
      {},
      {.age = 18,
       .sex = 'F',
       .risk = 'P',
       .face = 1000000,
       .option = 'B',
       .premium = 9999.99,
       .pay_to = 65,
       .interest = 8,
       .waiver = true},
      {.age = 75, .face = 25000, .premium = 3500, .interest = 4.25},
      {.age = 50, .risk = 'S', .face = 100000, .premium = 1800, .lapses = true},
      {.age = 40,
       .premium = 9000,
       .pay_to = 60,
       .withdrawals = {{1, 50000}, {12, 5000}},
       .loans = {{10, 20000}, {11, 7500.5}, {15, -10000}, {18, -90000}}},
      {.age = 45, .sex = 'F', .premium = 1500, .loans = {{8, 999999}}, .lapses = true},
      {.age = 30,
       .face = 80000,
       .extra_mortality = 75,
       .premiums = {{1, 5000}, {3, 5000}},
       .extras = {{2, 20000}, {3, 100}}},
  };
  Pc pc;
  pc.InstallSample();
  pc.StartProgram("KZSHELL.EXE");
  pc.Press("Enter Enter");
  for (const Client& client : clients) {
    SCOPED_TRACE(testing::Message() << "the client aged " << client.age);
    std::vector<YearEnd> guaranteed = Project(client, {0.08, 10, 1.25, 3});
    std::vector<YearEnd> current = Project(client, {0.06, 6, 0.75, client.interest});
    // Checks the case itself: a lapse in the current projection shows as a last benefit of 0.
    EXPECT_EQ(current.back().benefit == 0, client.lapses);

    Enter(pc, client);
    const std::vector<std::vector<double>> rows = Export(pc);
    // The spreadsheet ends with one empty year.
    ASSERT_EQ(rows.size(), current.size() + 1);
    // Years after a lapse are expected as zeros, and so is the empty last row.
    guaranteed.resize(rows.size());
    current.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::vector<double> expected = {
          current[i].premium,         current[i].cash_out, guaranteed[i].surrender_value,
          current[i].surrender_value, current[i].benefit,  guaranteed[i].benefit,
          current[i].account};
      ASSERT_GE(rows[i].size(), expected.size());
      // The tolerance is under half a cent, so a difference of one cent fails. Further columns are
      // not compared.
      ASSERT_THAT(std::vector(rows[i].begin(), rows[i].begin() + std::ssize(expected)),
                  testing::Pointwise(testing::DoubleNear(0.004), expected))
          << "year " << i + 1;
    }
  }
}

}  // namespace
}  // namespace zarpo::test
