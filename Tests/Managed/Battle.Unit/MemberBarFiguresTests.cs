using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class MemberBarFiguresTests
    {
        static PlayerPojo_kx Player(int alternate, int maximum)
        {
            var player = new PlayerPojo_kx { barExtra = 1204 };
            player.SetAltGaugeMaximum(alternate);
            player.SetGaugeMaximum(maximum);
            return player;
        }

        [Test]
        public void AResumedBattleShowsTheGaugesShareAndAFreshOneAFullBarThatIsNotQuiteFull()
        {
            PlayerPojo_kx player = Player(30, 120);
            Assert.AreEqual(0.25f, MemberBarFigures.HudFill(player, true));
            Assert.AreEqual(0.25f, MemberBarFigures.MemberFill(player, true));
            Assert.AreEqual(0f, MemberBarFigures.HudFill(Player(30, 0), true), "no maximum");
            Assert.AreEqual(MemberBarFigures.FreshHudFill, MemberBarFigures.HudFill(player, false));
            Assert.AreEqual(MemberBarFigures.FreshMemberFill, MemberBarFigures.MemberFill(player, false));
            Assert.Less(MemberBarFigures.FreshHudFill, 1f);
            Assert.Less(MemberBarFigures.FreshMemberFill, 1f);
            Assert.AreEqual("1204", MemberBarFigures.Icon(player));
        }
    }
}
