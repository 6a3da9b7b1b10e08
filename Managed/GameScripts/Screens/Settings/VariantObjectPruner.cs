// Removes the object that the build's variant does not show: the first one in the standard
// variant, the second in the linked one.
using TarnuEngine;

namespace GameScripts.Screens.Settings
{
    public class VariantObjectPruner : MonoBehaviour
    {
        public const string StandardVariant = "standard";

        public GameObject firstObject;
        public GameObject secondObject;
        public string variantName;

        void Start() { Prune(); }

        public void Prune()
        {
            if (variantName == StandardVariant && firstObject != null)
                Object.DestroyImmediateDefault(firstObject);
            else if (variantName == ChannelLinkButton.LinkedVariant && secondObject != null)
                Object.DestroyImmediateDefault(secondObject);
        }
    }
}
