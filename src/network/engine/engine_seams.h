#pragma once
// Test seams of the network engine: each breaks one rule on purpose, so that a
// test can show that the engine's self-tests notice. The program never sets
// them; a test sets one and puts it back.
namespace network::szwy {

// The loss coefficient a tee adds to its branch-off (1.5).
extern double ZetaOdgalezieniaTrojnika;
// The static head of an open system left out of the source's requirement.
extern bool BezHydrostatyki;
// A fitting beyond the eighth overwrites the eighth instead of being refused.
extern bool DziewiataArmatura;
// Condensate of saturated steam from the latent heat at 100 °C, not at the fluid's temperature.
extern bool KondensatPrzy100C;
// The loss of a kvs fitting as for water, whatever the fluid's density.
extern bool KvsBezGestosci;
// No warning for a pump whose NPSH available is too low.
extern bool BezOstrzezeniaNPSH;
// Balancing judges circuits by their losses alone, leaving out the pressure
// a receiver must be given (a hydrant no longer counts as critical).
extern bool BalansBezCisnienOdbiornikow;

}  // namespace network::szwy
