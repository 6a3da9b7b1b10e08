// Gives its object's sprite renderer the figures' material template (a resource of the figures'
// data, which a scene's own file cannot name) when the object wakes, unless it has one.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class FigureTemplate : MonoBehaviour
    {
        public const string DefaultPath = "figure/template";
        public const string MissingText = "Figure template: no material template at ";

        public string path = DefaultPath;

        void Awake()
        {
            SpriteRenderer renderer = GetComponent<SpriteRenderer>();
            if (renderer == null || renderer.template != null)
                return;
            var template = Resources.LoadByPath(path) as SpriteMaterialTemplate;
            if (template == null)
                Debug.LogErrorMessage(MissingText + path);
            renderer.template = template;
        }
    }
}
