// The buy button of a mall goods cell: reads the cell's offer at tap time, refuses a job-bound look
// of another job (text 9125), and asks for confirmation in the offer's currency before it sends the
// purchase request 11501 with the goods id. A currency-0 price is checked against balance C (the
// player's primary currency) on confirmation: a short balance raises text 1102 and sends nothing.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using TarnuEngine;

namespace GameScripts.Screens.Shop
{
    public class MallBuyButton : MonoBehaviour
    {
        public const int PriceTypeText = 9638;
        public const int Currency0Text = 9136;
        public const int Currency1Text = 9138;
        public const int Currency5Text = 9137;
        public const int Currency6Text = 9015;
        public const int ShortBalanceText = 1102;

        public MallGoodsCell cell;
        public GameObject panelObject;

        public void OnClick()
        {
            if (cell == null)
                return;
            var confirmation = new MallBuyConfirmation(cell.goodsId, cell.price);
            var item = new ClientItemSeed();
            item.Load(cell.itemId);
            if (!MallJobRule.Allows(item))
            {
                GameEventHub.RaiseTextMessage(MallJobRule.JobMismatchText, new object[0]);
                return;
            }
            int textId;
            System.Action confirm = confirmation.Send;
            if (cell.priceType == 3)
                textId = PriceTypeText;
            else if (cell.currency == 0)
            {
                textId = Currency0Text;
                confirm = confirmation.SendIfBalanceCovers;
            }
            else if (cell.currency == 1)
                textId = Currency1Text;
            else if (cell.currency == 5)
                textId = Currency5Text;
            else if (cell.currency == 6)
                textId = Currency6Text;
            else
                return;
            new Toast().ShowWithOptions(GameScripts.GameData.GameDataText.Format(textId, cell.price), panelObject, confirm, null, Toast.NoDepth);
        }
    }

    // One tap's purchase: the goods id and the price as they were when the player tapped.
    public sealed class MallBuyConfirmation
    {
        public readonly int goodsId;
        public readonly int price;

        public MallBuyConfirmation(int goodsId, int price)
        {
            this.goodsId = goodsId;
            this.price = price;
        }

        public void Send() { MsgSender.Send237(goodsId); }

        public void SendIfBalanceCovers()
        {
            socket_struct.SocketStruct102 player = Singleton<GameEventHub>.instance.Player;
            if (player != null && price <= PlayerFields.PrimaryCurrency(player))
                Send();
            else
                GameEventHub.RaiseTextMessage(MallBuyButton.ShortBalanceText, new object[0]);
        }
    }
}
