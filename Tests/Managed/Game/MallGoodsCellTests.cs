// A mall goods cell on the bench: badges, currency icons, stock and time limit; its buy button
// confirms in the offer's currency and sends 11501 to the test server, checking balance C first
// for currency 0; the job rule of job-bound looks.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Character;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Shop;
using GameScripts.Sprites;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class MallGoodsCellTests
    {
        ItemBench items;
        MallGoodsCell cell;

        [SetUp]
        public void Open()
        {
            items = new ItemBench();
            GameObject holder = items.bench.Child("cell");
            cell = holder.AddComponentOfType<MallGoodsCell>();
            cell.tagBadge1 = items.bench.Child("badge1");
            cell.tagBadge2 = items.bench.Child("badge2");
            cell.tagBadge3 = items.bench.Child("badge3");
            cell.strikeLine = items.bench.Child("strike");
            cell.fullPriceIcon = items.bench.Child("fullIcon");
            cell.fullPriceLabel = Text("full");
            cell.priceLabel = Text("price");
            cell.currencyIcon = items.bench.Child("icon").AddComponentOfType<UIImageWidget>();
            cell.stockBadge = items.bench.Child("stock");
            cell.stockLabel = Text("stockLabel");
            cell.timeLabel = Text("time");
            cell.panelObject = items.bench.Child("panel");
            foreach (int id in new[] { MallGoodsCell.TimeLimitText, MallBuyButton.PriceTypeText, MallBuyButton.Currency0Text, MallBuyButton.Currency1Text, MallBuyButton.Currency5Text, MallBuyButton.Currency6Text })
                FixtureTexts.SetRow(id, "T" + id + (id == MallGoodsCell.TimeLimitText ? "|{0}|{1}" : "|{0}"), 0);
        }

        static string T(int id, params object[] args) { return "T" + id + "|" + string.Join("|", args); }

        [TearDown] public void Close() { items.Dispose(); }

        UITextWidget Text(string name) { return items.bench.Child(name).AddComponentOfType<UITextWidget>(); }

        bool[] Badges() { return new[] { cell.tagBadge1.activeSelf, cell.tagBadge2.activeSelf, cell.tagBadge3.activeSelf, cell.strikeLine.activeSelf }; }

        [Test]
        public void TagsChooseTheBadgeAndZeroOrFourChangeNothing()
        {
            cell.SetTag(3);
            Assert.AreEqual(new[] { false, false, true, true }, Badges());
            cell.SetTag(0);
            cell.SetTag(4);
            Assert.AreEqual(new[] { false, false, true, true }, Badges(), "tags 0 and 4 leave the badges");
            cell.SetTag(1);
            Assert.AreEqual(new[] { true, false, false, false }, Badges());
            cell.SetTag(-1);
            Assert.AreEqual(new[] { false, false, false, false }, Badges());
        }

        [Test]
        public void CurrenciesAndPriceTypeThreeSetTheIcon()
        {
            cell.SetCurrency(1, 0);
            Assert.AreEqual(ShopCurrencySprites.Currency1, cell.currencyIcon.GetSpriteName());
            Assert.AreEqual(new Vector3(25f, 31f, 1f), cell.currencyIcon.TransformGetter().LocalScaleGetter());
            Assert.AreEqual(new Vector3(-182f, 157f, 0f), cell.currencyIcon.TransformGetter().LocalPositionGetter());
            cell.SetCurrency(0, 3);
            Assert.AreEqual(ShopCurrencySprites.Default, cell.currencyIcon.GetSpriteName());
            Assert.AreEqual(new Vector3(20f, 30f, 1f), cell.currencyIcon.TransformGetter().LocalScaleGetter());
            cell.SetCurrency(6, 0);
            Assert.AreEqual(new Vector3(-160f, 163f, 0f), cell.priceLabel.TransformGetter().LocalPositionGetter());
        }

        [Test]
        public void StockAndTimeLimit()
        {
            cell.SetStock(12);
            Assert.IsTrue(cell.stockBadge.activeSelf);
            Assert.AreEqual("12", cell.stockLabel.GetText());
            cell.SetStock(0);
            Assert.IsFalse(cell.stockBadge.activeSelf);
            cell.SetTimeLimit(1000, 1000 + 90000000L);
            Assert.AreEqual(T(MallGoodsCell.TimeLimitText, 1, 1), cell.timeLabel.GetText());
            cell.SetTimeLimit(-1, 5000000000L);
            Assert.IsFalse(cell.timeLabel.GameObjectGetter().activeSelf);
        }

        [TestCase(4, 2, true)]
        [TestCase(4, 1, false)]
        [TestCase(6, 1, true)]
        [TestCase(6, 2, true)]
        [TestCase(6, 0, false)]
        [TestCase(-1, 1, true)]
        [TestCase(-1, 2, true)]
        public void AJobMaskFitsTheJobsWhoseBitIsSet(int mask, int job, bool fits)
        {
            Assert.AreEqual(fits, MallJobRule.Fits(mask, job));
        }

        ToastPopup Confirmation() { return cell.panelObject.ComponentsInChildren<ToastPopup>(true).Last(); }

        [Test]
        public void ACurrencyZeroBuyIsCheckedAgainstBalanceCOnConfirmation()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                ItemBench.SetText(MallBuyButton.ShortBalanceText, "short", GameEventHub.GeneralBit);
                var messages = new List<string>();
                ItemBench.Hub.TextMessage += (id, text, kind) => messages.Add(text);
                MallBuyButton button = cell.GameObjectGetter().AddComponentOfType<MallBuyButton>();
                button.cell = cell;
                button.panelObject = cell.panelObject;
                cell.goodsId = 77;
                cell.SetCurrency(0, 0);
                cell.price = 500;
                ItemBench.Hub.Player.Field12 = 499;

                button.OnClick();
                Assert.AreEqual(T(MallBuyButton.Currency0Text, 500), Confirmation().GetText());
                Confirmation().secondCallback();
                Assert.AreEqual(new[] { "short" }, messages.ToArray());
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 11501), "nothing sent");

                ItemBench.Hub.Player.Field12 = 500;
                cell.goodsId = 78;
                button.OnClick();
                Confirmation().secondCallback();
                Assert.AreEqual(new[] { "78" }, server.WaitFor(11501, 1).Select(r => r.Field(1)).ToArray(), "the goods id read at tap time");

                cell.price = 2500;
                foreach (int[] currencyAndText in new[] { new[] { 1, MallBuyButton.Currency1Text }, new[] { 5, MallBuyButton.Currency5Text }, new[] { 6, MallBuyButton.Currency6Text } })
                {
                    cell.SetCurrency(currencyAndText[0], 0);
                    button.OnClick();
                    Assert.AreEqual(T(currencyAndText[1], 2500), Confirmation().GetText());
                }
                cell.SetCurrency(1, 3);
                button.OnClick();
                Assert.AreEqual(T(MallBuyButton.PriceTypeText, 2500), Confirmation().GetText(), "a refilled price is the one asked");
            }
        }

        [Test]
        public void TryOnDressesTheEquippedAvatarInALookOfThePlayersJob()
        {
            using (var models = new ModelBench(items.bench))
            {
                var messages = new List<int>();
                ItemBench.Hub.TextMessage += (id, text, kind) => messages.Add(id);
                ItemBench.SetText(MallJobRule.JobMismatchText, "not yours", GameEventHub.GeneralBit);
                SpriteTextureSwap avatar = models.Model(EquippedAvatarBinder.ObjectName, new HeldLoads());
                cell.panelObject.AddComponentOfType<EquippedAvatarBinder>().avatar = avatar;
                var tryOn = cell.GameObjectGetter().AddComponentOfType<MallTryOnButton>();
                tryOn.cell = cell;
                cell.itemId = 1002;
                ItemBench.Hub.selfInfo = new SocketStruct102 { Field3 = 10, Field5 = 2 };
                object before = avatar.partB.choice;
                tryOn.OnClick();
                Assert.AreEqual(new[] { MallJobRule.JobMismatchText }, messages.ToArray(), "the helm's mask 3 fits jobs 0 and 1");
                Assert.AreSame(before, avatar.partB.choice, "not dressed");

                ItemBench.Hub.selfInfo = new SocketStruct102 { Field3 = 10, Field5 = 1 };
                tryOn.OnClick();
                Assert.AreEqual("figure/standset", avatar.partB.choice.name);
            }
        }
    }
}
