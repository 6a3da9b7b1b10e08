// A material's icon view: keeps the material's coloured name and description, and when pressed
// shows them in a tip beside it, the tip 21 units high per wrapped line plus 10.
using GameScripts.GameData.Items;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class MaterialItemView : MonoBehaviour
    {
        public const float LineHeight = 21f;
        public const float TextMargin = 10f;
        public const float WrapWidth = 10f;

        public UITextWidget nameLabel;
        public TipPopupSpawner tipSpawner;
        public string nameText = "";
        public string descriptionText = "";
        public UITextWidget descriptionLabel;
        public int materialId;

        // A material without an item row keeps the texts it had.
        public void SetItemId(int id)
        {
            materialId = id;
            if (ItemTables.Items == null || !ItemTables.Items.HasRow(id))
                return;
            var material = new ClientItem();
            material.Load(id);
            nameText = material.GetColoredName();
            descriptionText = material.GetDescription();
        }

        public void OnPress()
        {
            if (tipSpawner == null)
                return;
            TipValueHolder tip = tipSpawner.Spawn(GameObjectGetter(), "", materialId);
            if (nameLabel == null && tip != null)
            {
                UITextWidget[] labels = tip.GameObjectGetter().ComponentsInChildren<UITextWidget>(true);
                if (labels.Length >= 2)
                {
                    nameLabel = labels[0];
                    descriptionLabel = labels[1];
                }
            }
            if (nameLabel == null || descriptionLabel == null)
                return;
            nameLabel.SetText(nameText);
            descriptionLabel.SetText(descriptionText);
            int lines = CountLines(nameLabel) + CountLines(descriptionLabel);
            tipSpawner.FitHeight(LineHeight * lines + TextMargin);
        }

        // The label's text as its font wraps it, in lines.
        public static int CountLines(UITextWidget label)
        {
            string text = label.GetText() ?? "";
            UIBitmapFont font = label.GetFont();
            if (font != null)
                text = font.WrapText(text, WrapWidth, true, true);
            return text.Split('\n').Length;
        }
    }
}
