// One toggle of the kinds of service request: it sets the panel's kind.
using TarnuEngine;

namespace GameScripts.Screens.Service
{
    public class ServiceKindToggle : MonoBehaviour
    {
        public GameObject toggle;
        public GameObject panelHolder;
        public int kindValue = -1;

        public void Apply()
        {
            if (toggle == null || panelHolder == null)
                return;
            var panel = panelHolder.GetComponent<ServiceMessagePanel>();
            if (panel != null)
                panel.kind = kindValue;
        }
    }
}
