// The screen on which a new player creates a role: four class buttons (each class's two pictures,
// its drawn figure, name, four rating bars and voice), a name entry with its placeholder, a name suggested by the
// server (10117 answered by 10123; one that comes after the player took the name field is dropped,
// so a late answer never replaces a typed name) or drawn from the local name table, and the create button,
// which checks the name by the client's rules and sends 10105. Class records and their textures
// are cached for the screen's life.
using System;
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Menu;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Roles
{
    public class RoleCreationScreen : SlidingMenuPanel
    {
        public const int NoClass = 4;
        public const string SelectClassMessage = "SelectClass";
        public const string ClickMessage = "OnClick";
        public const string PictureShaderName = "UI/Sprite";
        public const int PlaceholderTextId = 3254;
        public const int PictureADepth = 13;
        public const int PictureBDepth = 11;
        // The sign-in level's turning cube, which would stand behind the screens after the sign-in.
        public const string HiddenObjectName = "Cube";
        public const string VoicePrefKey = "voiceSetting";
        public const string VoiceMutedValue = "off";

        public Dictionary<int, PlayerPojo_kx> classRecords;
        public Dictionary<string, Texture> textures;
        public UIWidget[] barsA;
        public UIWidget[] barsB;
        public UIWidget[] barsC;
        public UIWidget[] barsD;
        public GameObject unused;
        public AudioSource voice;
        public AudioClip[] classVoices;
        public UITextWidget classNameLabel;
        public UIWidget pictureB;
        public UITextWidget nameLabel;
        public UIWidget pictureA;
        public UIButtonMessage[] classButtons;
        public Color[] barColours;
        public Color[] classNameColours;
        public UITextInput nameInput;
        public UITextWidget namePlaceholder;
        public ClassFigure classFigure;
        public int classIndex = NoClass;

        bool attached;
        bool nameTaken;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Start() { Open(); }

        public void OnDestroy() { Close(); }

        public void Update()
        {
            RefreshPlaceholder();
            if (nameInput != null && nameInput.selected)
                nameTaken = true;
        }

        public override bool IsShown() { return GameObjectGetter().active; }

        public override void SetShown(bool shown) { GameObjectGetter().SetActiveRecursively(shown); }

        public new void Open()
        {
            if (!attached)
            {
                Hub.Signal185 += OnRoleListEvent;
                Hub.Signal020 += OnRandomName;
            }
            attached = true;
            nameTaken = false;
            classIndex = NoClass;
            for (int i = 0; classButtons != null && i < classButtons.Length && i < NoClass; i++)
            {
                if (classButtons[i] == null)
                    continue;
                classButtons[i].parameter = i;
                classButtons[i].targets = new[] { GameObjectGetter() };
                classButtons[i].functionName = SelectClassMessage;
            }
            if (classButtons != null && classButtons.Length > 0 && classButtons[0] != null)
                classButtons[0].GameObjectGetter().SendMessageNoArg(ClickMessage, UIMessages.DontRequireReceiver);
            if (nameInput != null)
                nameInput.SetText("");
            if (namePlaceholder != null)
                namePlaceholder.SetText(ExlTableSet.GetText(PlaceholderTextId));
            RequestRandomName();
            GameObject hidden = GameObject.Find(HiddenObjectName);
            if (hidden != null)
                hidden.active = false;
        }

        public void Close()
        {
            if (voice != null)
            {
                voice.Stop();
                voice.clip = null;
            }
            if (!attached)
                return;
            Hub.Signal185 -= OnRoleListEvent;
            Hub.Signal020 -= OnRandomName;
            attached = false;
        }

        public void RefreshPlaceholder()
        {
            if (nameInput != null && namePlaceholder != null)
                namePlaceholder.GameObjectGetter().active = !nameInput.selected && nameInput.text.Length == 0;
        }

        public void SelectClass(object argument)
        {
            if (!(argument is int))
                return;
            classIndex = (int)argument;
            PlayerPojo_kx record = GetClassRecord(classIndex);
            if (record != null)
            {
                ShowPicture(pictureA, record.PictureA, PictureADepth);
                ShowPicture(pictureB, record.PictureB, PictureBDepth);
                if (classFigure != null)
                    classFigure.Show(record.modelName);
                ShowBars(barsD, record.RatingD);
                ShowBars(barsC, record.RatingA);
                ShowBars(barsB, record.RatingC);
                ShowBars(barsA, record.RatingB);
                if (classNameLabel != null)
                {
                    if (classNameColours != null && classIndex >= 0 && classIndex < classNameColours.Length)
                        classNameLabel.SetColor(classNameColours[classIndex]);
                    classNameLabel.SetText(record.DisplayName ?? "");
                }
            }
            else if (classFigure != null)
                classFigure.Hide();
            PlayVoice();
        }

        void ShowPicture(UIWidget picture, string path, int depth)
        {
            if (picture == null)
                return;
            if (picture.GetMaterial() == null)
                picture.SetMaterial(new Material(Shader.Find(PictureShaderName)));
            picture.GetMaterial().MainTextureSetter(GetTexture(path));
            picture.SnapToPixels();
            picture.SetDepth(depth);
        }

        void PlayVoice()
        {
            if (voice == null)
                return;
            voice.clip = classVoices != null && classIndex >= 0 && classIndex < classVoices.Length ? classVoices[classIndex] : null;
            string setting = PlayerPrefs.GetString(VoicePrefKey, "");
            if (setting.Length > 0 && setting == VoiceMutedValue)
                voice.mute = true;
            voice.Play();
        }

        public void ShowBars(UIWidget[] bars, int count)
        {
            if (bars == null)
                return;
            count = Math.Max(0, count);
            for (int i = 0; i < bars.Length; i++)
            {
                if (bars[i] == null)
                    continue;
                if (barColours != null && classIndex >= 0 && classIndex < barColours.Length)
                    bars[i].SetColor(barColours[classIndex]);
                bars[i].GameObjectGetter().SetActiveRecursively(i < count);
            }
        }

        public PlayerPojo_kx GetClassRecord(int index)
        {
            if (index < 0)
                return null;
            PlayerPojo_kx record;
            if (classRecords != null && classRecords.TryGetValue(index, out record))
                return record;
            ExlTable table = BattleTableSet.Instance.Players;
            ExlRow_kx row = table != null ? table.GetRow(PlayerPojo_kx.ClassIdOfIndex(index)) : null;
            if (row == null)
                return null;
            record = new PlayerPojo_kx();
            if (PojoBase.FillRecordFromRow(record, table, row) != null)
                return null;
            if (classRecords == null)
                classRecords = new Dictionary<int, PlayerPojo_kx>();
            classRecords[index] = record;
            return record;
        }

        public Texture GetTexture(string path)
        {
            if (string.IsNullOrEmpty(path))
                return null;
            Texture texture;
            if (textures != null && textures.TryGetValue(path, out texture))
                return texture;
            texture = Resources.LoadByPath(path) as Texture;
            if (texture == null)
                return null;
            if (textures == null)
                textures = new Dictionary<string, Texture>();
            textures[path] = texture;
            return texture;
        }

        public void PreloadTextures()
        {
            for (int i = 0; classButtons != null && i < classButtons.Length; i++)
            {
                PlayerPojo_kx record = GetClassRecord(i);
                if (record == null)
                    continue;
                GetTexture(record.PictureA);
                GetTexture(record.PictureB);
            }
        }

        public static string RandomName(int gender) { return RandomName(gender, new System.Random()); }

        // A row drawn by its id from [0, row count): a table whose ids start at 1 gives "" for 0.
        public static string RandomName(int gender, System.Random random)
        {
            ExlTable table = RoleNameTable.Table;
            if (table == null || table.rows == null || table.RowCount == 0)
                return "";
            int n = random.Next(table.RowCount);
            if (table.idIndex == null)
                table.BuildIdIndex();
            ExlRow_kx row = table.GetRow(n);
            if (row == null)
                return "";
            string family = Cell(table, row, RoleNameTable.FamilyColumn);
            string given = Cell(table, row, gender == 0 ? RoleNameTable.FirstGivenColumn : RoleNameTable.SecondGivenColumn);
            return family + given;
        }

        static string Cell(ExlTable table, ExlRow_kx row, string column)
        {
            int position;
            return table.TryGetColumnIndex(column, out position) ? row.GetCell(position) as string ?? "" : "";
        }

        public static string RandomNameForClass(int index, System.Random random)
        {
            if (index == 0 || index == 1)
                return RandomName(0, random);
            if (index == 2)
                return RandomName(1, random);
            return "";
        }

        public void SuggestNameLocal() { SuggestNameLocal(new System.Random()); }

        public void SuggestNameLocal(System.Random random)
        {
            if (GetClassRecord(classIndex) != null && nameLabel != null)
                nameLabel.SetText(RandomNameForClass(classIndex, random));
        }

        public void RequestRandomName() { MsgSender.Send10117(classIndex == 2 ? 1 : 0); }

        public void OnRandomName(string name)
        {
            if (nameLabel != null && !nameTaken)
                nameLabel.SetText(name ?? "");
        }

        public void CreateRole()
        {
            string name = nameLabel != null ? nameLabel.GetText() ?? "" : "";
            int refusal = RoleNameRules.Check(name);
            if (refusal != 0)
            {
                GameEventHub.RaiseTextMessage(refusal, null);
                return;
            }
            MsgSender.Send10105(classIndex, name);
        }

        void OnRoleListEvent(int ignored) { OnRoleList(); }

        public void OnRoleList()
        {
            var roles = Hub.refH as List<SocketStruct093>;
            if (roles != null && roles.Count > 0 && roles[roles.Count - 1] != null)
                RoleFields.StoreLastRoleId(RoleFields.Id(roles[roles.Count - 1]));
        }
    }
}
