// Breaks the order six ways, each by a name it computes: a screen's object by a local joined to a
// literal and by an interpolated text, a screen's method invoked by name, its coroutine started by
// name, its component by name and its prefab by path. A coroutine started by its call, a path of
// its own constant and an object's name read from data are no faults.
using System.Collections;
using TarnuEngine;

namespace GameScripts.Net
{
    public class Finder : MonoBehaviour
    {
        const string Kind = "panel";
        const string OwnPath = "ui/own panel";

        public void Look(Client client)
        {
            string bag = "bag";
            GameObject.Find(bag + " " + Kind);
            GameObject.Find($"{bag} {Kind}/row");
            Invoke("Re" + "fresh", 1f);
            StartCoroutine("Reload");
            StartCoroutine(Wait());
            GetComponent("Pan" + "el");
            Resources.Load("ui/" + Kind, typeof(GameObject));
            Resources.Load(OwnPath, typeof(GameObject));
            GameObject.Find(client.banner.name);
        }

        IEnumerator Wait() { yield return null; }
    }
}
